/*
 * Turns the six base values and the sums of the worn equipment into the knight's combat figures
 * and the status screen's texts. StatusCalc reads the equipment once through ReadEquipment, keeps
 * the sums in equip_, and overwrites every derived field from them. UpdateStatusView runs that
 * calculation first and then formats the results. Changing a base value alone refreshes nothing,
 * so StatusCalc has to follow.
 */
#include "character/status.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "character/equip_slot.h"
#include "platform/log.h"

namespace bs {
namespace {

constexpr float kMaxEvasion = 50.0f;

// Cuts the fraction off instead of rounding: 7.9 becomes "7".
std::string Plain(float value) {
    return std::to_string(static_cast<long long>(value));
}

std::string OneDecimal(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
    return buffer;
}

// The array orders here are a contract with StatusCalc, which unpacks them by index.
EquipTotals Sums(EquipSlot& s) {
    EquipTotals totals;
    totals.atk = s.GetATK();
    totals.def = s.GetDEF();
    totals.matk = s.GetMATK();
    totals.mdef = s.GetMDEF();
    totals.weight = s.GetWEIGHT();
    totals.guard = s.GetGUARD();
    const EquipSlot::Resist resist = s.GetRESIST();
    totals.resist = {resist.resist_Poison, resist.resist_Bleed, resist.resist_Paralysis,
                     resist.resist_Petro, resist.resist_Curse};
    const EquipSlot::TempStatus temp = s.GetTempStatus();
    totals.tempStatus = {temp.tempVIT, temp.tempSTR, temp.tempDEX,
                         temp.tempINT, temp.tempMEN, temp.tempAGI};
    for (std::size_t i = 0; i < 6; ++i) {
        // The slot numbers attributes from 1 while the array starts at 0, so index 0 holds
        // attribute 1.
        totals.attr[i] = s.GetATTR(static_cast<int>(i) + 1);
    }
    return totals;
}

}  // namespace

EquipTotals Status::ReadEquipment(const EquipSlot* equipSlot) {
    // The slot refreshes its list of worn pieces as it sums; the pieces do not change.
    return equipSlot != nullptr ? Sums(const_cast<EquipSlot&>(*equipSlot)) : EquipTotals();
}

void Status::SetBase(float vit, float str, float dex, float intel, float men, float agi) {
    VIT = vit;
    STR = str;
    DEX = dex;
    INT = intel;
    MEN = men;
    AGI = agi;
}

// Returns a reference, so callers can raise the value in place. Any index outside 0 to 4 gives
// AGI, so callers must check the range themselves.
float& Status::Base(int index) {
    switch (index) {
        case 0:
            return VIT;
        case 1:
            return STR;
        case 2:
            return DEX;
        case 3:
            return INT;
        case 4:
            return MEN;
        default:
            return AGI;
    }
}

// Fields are assigned, never added to, so repeated calls do not pile up bonuses.
void Status::StatusCalc(const EquipSlot* equipSlot) {
    equip_ = ReadEquipment(equipSlot);
    tempVIT = equip_.tempStatus[0];
    tempSTR = equip_.tempStatus[1];
    tempDEX = equip_.tempStatus[2];
    tempINT = equip_.tempStatus[3];
    tempMEN = equip_.tempStatus[4];
    tempAGI = equip_.tempStatus[5];
    ATK = STR + tempSTR + equip_.atk;
    DEF = DEX + tempDEX + equip_.def;
    MATK = INT + tempINT + equip_.matk;
    MDEF = MEN + tempMEN + equip_.mdef;
    WEIGHT = VIT + tempVIT;
    currentWEIGHT = equip_.weight;
    // Worn weight is subtracted from agility point for point: 30 + 2 with 12.5 worn gives 19.5.
    // The result stays between 0 and 50.
    EVA = std::clamp(AGI + tempAGI - currentWEIGHT, 0.0f, kMaxEvasion);
    // Both weight fields must be set before this call, because CalcSpeed reads them through
    // CheckWeight.
    SPEED = CalcSpeed(EVA, maxPoint);
    GUARD = equip_.guard;
    resist_Poison = equip_.resist[0];
    resist_Bleed = equip_.resist[1];
    resist_Paralysis = equip_.resist[2];
    resist_Petro = equip_.resist[3];
    resist_Curse = equip_.resist[4];
    attr_LIGHT = equip_.attr[0];
    attr_DARK = equip_.attr[1];
    attr_FIRE = equip_.attr[2];
    attr_ICE = equip_.attr[3];
    attr_EARTH = equip_.attr[4];
    attr_WIND = equip_.attr[5];
}

// An evasion of 19.5 gives ceil(1.95) + 1 = 3 within the weight limit. Even 0.1 lifts the speed
// from 1 to 2. A cap of zero or less means no cap.
float Status::CalcSpeed(float eva, float maxPointCap) const {
    const float speed = CheckWeight() ? std::ceil(eva / 10.0f) + 1.0f : 1.0f;
    return maxPointCap > 0 ? std::min(speed, maxPointCap) : speed;
}

// Wearing exactly the limit is still allowed. Each call over the limit writes a log line,
// including those made through CalcSpeed.
bool Status::CheckWeight() const {
    if (currentWEIGHT <= WEIGHT) {
        return true;
    }
    log::Info("over the weight limit: " + OneDecimal(currentWEIGHT) + " worn, " +
              OneDecimal(WEIGHT) + " allowed");
    return false;
}

float Status::CheckWeightOver() const {
    return std::max(0.0f, currentWEIGHT - WEIGHT);
}

StatusView Status::UpdateStatusView(const EquipSlot* equipSlot, float gaugeCount,
                                    const std::string& knightName) {
    StatusCalc(equipSlot);
    StatusView view;
    const std::array<float, 6> base = {VIT, STR, DEX, INT, MEN, AGI};
    const std::array<float, 6> bonus = {tempVIT, tempSTR, tempDEX, tempINT, tempMEN, tempAGI};
    for (std::size_t i = 0; i < 6; ++i) {
        view.base[i] = Plain(base[i]);
        // An empty text tells the screen to hide the bonus.
        view.bonus[i] = bonus[i] > 0 ? "+" + Plain(bonus[i]) : "";
        view.attr[i] = "+" + std::to_string(equip_.attr[i]);
    }
    for (std::size_t i = 0; i < 5; ++i) {
        view.resist[i] = Plain(equip_.resist[i]) + "%";
    }
    view.weightLimit = OneDecimal(WEIGHT);
    view.currentWeight = OneDecimal(currentWEIGHT);
    view.equipAtk = Plain(equip_.atk);
    view.equipDef = Plain(equip_.def);
    view.equipMatk = Plain(equip_.matk);
    view.equipMdef = Plain(equip_.mdef);
    view.atk = Plain(ATK);
    view.def = Plain(DEF);
    view.matk = Plain(MATK);
    view.mdef = Plain(MDEF);
    view.eva = OneDecimal(EVA);
    // Rounded to the nearest whole, unlike the truncated figures: an evasion of 19.5 shows as 20
    // here and as "19.5" in `eva`.
    view.evasionRate = std::to_string(std::lround(EVA));
    view.speed = Plain(gaugeCount);
    view.overweight = !CheckWeight();
    const float over = CheckWeightOver();
    view.overweightExcess = over > 0 ? OneDecimal(over) : "";
    view.name = knightName;
    return view;
}

}  // namespace bs
