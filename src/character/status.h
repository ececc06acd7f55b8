#pragma once
// The knight's statistics: the six base values and everything derived from them and the worn
// equipment, and the figures the status screen shows.

#include <array>
#include <string>

namespace bs {

class EquipSlot;

// What the worn pieces add up to; all zero while no equipment rules are built.
struct EquipTotals {
    float atk = 0, def = 0, matk = 0, mdef = 0, weight = 0, guard = 0;
    std::array<float, 6> tempStatus{};  // VIT, STR, DEX, INT, MEN, AGI
    std::array<float, 5> resist{};      // poison, bleed, paralysis, petrification, curse
    std::array<int, 6> attr{};          // light, dark, fire, ice, earth, wind
};

// The status screen's texts, one per figure, in the form the screen shows them.
struct StatusView {
    std::array<std::string, 6> base;                       // VIT ... AGI, plain decimal
    std::array<std::string, 6> bonus;                      // "+n", empty (hidden) when not above 0
    std::string weightLimit, currentWeight;                // one decimal
    std::string equipAtk, equipDef, equipMatk, equipMdef;  // plain decimal
    std::string atk, def, matk, mdef, eva;                 // eva with one decimal
    std::string evasionRate;                               // whole number
    std::string speed;                                     // the gauge's gain per turn
    std::array<std::string, 6> attr;                       // "+n"
    std::array<std::string, 5> resist;                     // "n%"
    bool overweight = false;
    std::string overweightExcess;  // one decimal; empty (hidden) when not above 0
    std::string name;
};

class Status {
  public:
    // Recomputes every derived field from the base values and the worn pieces (the caller,
    // PlayerUnit, then sets the maximum hit points and its view).
    void StatusCalc(const EquipSlot* equipSlot);
    // Action speed: ceil(eva / 10) + 1 when the worn weight is within the limit, else 1; at
    // most `maxPoint`.
    float CalcSpeed(float eva, float maxPoint) const;
    // The figures of the status screen after StatusCalc; `gaugeCount` is the gauge's gain per
    // turn.
    StatusView UpdateStatusView(const EquipSlot* equipSlot, float gaugeCount,
                                const std::string& knightName);
    bool CheckWeight() const;
    float CheckWeightOver() const;
    // Sets the six base values at once, in the order VIT, STR, DEX, INT, MEN, AGI.
    void SetBase(float vit, float str, float dex, float intel, float men, float agi);
    // Base value by row index 0 to 5 (VIT, STR, DEX, INT, MEN, AGI).
    float& Base(int index);

    // The sums of the worn pieces: the one place that reads equipment.
    static EquipTotals ReadEquipment(const EquipSlot* equipSlot);

    float VIT = 0;
    float STR = 0;
    float DEX = 0;
    float INT = 0;
    float MEN = 0;  // shown to the player as charisma
    float AGI = 0;

    float WEIGHT = 0;
    float currentWEIGHT = 0;
    float ATK = 0;
    float DEF = 0;
    float MATK = 0;
    float MDEF = 0;
    float EVA = 0;
    float SPEED = 0;
    float GUARD = 0;

    float tempVIT = 0;
    float tempSTR = 0;
    float tempDEX = 0;
    float tempINT = 0;
    float tempMEN = 0;
    float tempAGI = 0;

    int attr_LIGHT = 0;
    int attr_DARK = 0;
    int attr_FIRE = 0;
    int attr_ICE = 0;
    int attr_EARTH = 0;
    int attr_WIND = 0;

    float resist_Poison = 0;
    float resist_Bleed = 0;
    float resist_Paralysis = 0;
    float resist_Petro = 0;
    float resist_Curse = 0;

    // The gauge's highest point count, which caps the speed (the gauge's own value once battle
    // sets it).
    float maxPoint = 6;

  private:
    EquipTotals equip_;
};

}  // namespace bs
