#include "character/player_unit.h"

#include <algorithm>
#include <string>

#include "data/data_manager.h"
#include "run/save_data_manager.h"

namespace bs {
namespace {

// Maximum health of a knight saved without it.
constexpr float kDefaultMaxHp = 50.0f;

std::string Number(float value) {
    return std::to_string(static_cast<long long>(value));
}

}  // namespace

void PlayerUnit::Init() {
    equipSlot.Init();
    SaveDataManager::LoadPlayerUnit(*this, kDefaultMaxHp);
    isCurseFirst = false;
    isPetroFirst = false;
    isCurse = curse > 0;
    SaveDataManager::LoadStatus(status, status.VIT, status.STR, status.DEX, status.INT, status.MEN,
                                status.AGI);
    status.StatusCalc(&equipSlot);
    UpdateView();
    moral.Init();
}

void PlayerUnit::SetMaxHp() {
    maxHp = (status.VIT + status.tempVIT) * 10.0f;
}

void PlayerUnit::RecoveryHealth(float value) {
    currentHp = std::min(maxHp, currentHp + value);
    UpdateView();
}

void PlayerUnit::StatusCalc() {
    status.StatusCalc(&equipSlot);
    SetMaxHp();
    UpdateView();
}

void PlayerUnit::ReportState(StateBlock& block) const {
    block.Add("hp", Number(currentHp) + "/" + Number(maxHp));
    block.Add("morale", std::to_string(moral.currentMoral));
    std::string statuses;
    auto add = [&](const char* name, int count) {
        if (count > 0) {
            statuses +=
                (statuses.empty() ? "" : ",") + std::string(name) + " " + std::to_string(count);
        }
    };
    add("poison", poison);
    add("bleed", blood);
    add("paralysis", paralysis);
    add("petrification", petro);
    add("curse", curse);
    block.Add("statuses", statuses.empty() ? "none" : statuses);
    block.Add("stats", Number(status.VIT) + " " + Number(status.STR) + " " + Number(status.DEX) +
                           " " + Number(status.INT) + " " + Number(status.MEN) + " " +
                           Number(status.AGI));
    std::string name = "none";
    if (DataManager* data = DataManager::Inst()) {
        if (const Entity_Name::Param* row = data->GetNameData(nameID)) {
            name = row->En;
        }
    }
    block.Add("knight", std::to_string(nameID) + " | " + name);
}

}  // namespace bs
