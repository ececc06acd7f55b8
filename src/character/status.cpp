#include "character/status.h"

#include <algorithm>

#include "character/equip_slot.h"

namespace bs {
namespace {

constexpr float kMaxEvasion = 50.0f;

}  // namespace

void Status::SetBase(float vit, float str, float dex, float intel, float men, float agi) {
    VIT = vit;
    STR = str;
    DEX = dex;
    INT = intel;
    MEN = men;
    AGI = agi;
}

void Status::StatusCalc(const EquipSlot* equipSlot) {
    float atk = 0, mag = 0, def = 0, defMag = 0, guard = 0, weight = 0;
    if (equipSlot != nullptr) {
        for (int i = 0; i < EquipSlot::kSlotCount; ++i) {
            const Entity_EquipList::Param* piece = equipSlot->Get(static_cast<EquipSlot::Type>(i));
            if (piece == nullptr) {
                continue;
            }
            atk += piece->EquipAtk;
            mag += piece->EquipMag;
            def += piece->EquipDef;
            defMag += piece->EquipDefMag;
            guard += piece->EquipGuard;
            weight += piece->Weight;
        }
    }
    WEIGHT = VIT + tempVIT;
    currentWEIGHT = weight;
    ATK = STR + tempSTR + atk;
    DEF = DEX + tempDEX + def;
    MATK = INT + tempINT + mag;
    MDEF = MEN + tempMEN + defMag;
    EVA = std::clamp(AGI + tempAGI - currentWEIGHT, 0.0f, kMaxEvasion);
    GUARD = guard;
}

}  // namespace bs
