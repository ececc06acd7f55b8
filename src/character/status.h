#pragma once
// The knight's statistics: the six base values and what is derived from them and the worn
// equipment.

namespace bs {

class EquipSlot;

class Status {
  public:
    // Recomputes every derived field from the base values and the worn pieces.
    void StatusCalc(const EquipSlot* equipSlot);
    // Sets the six base values at once, in the order VIT, STR, DEX, INT, MEN, AGI.
    void SetBase(float vit, float str, float dex, float intel, float men, float agi);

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
    float SPEED = 0;  // the speed rule comes with the action gauge
    float GUARD = 0;

    // Bonuses of the worn pieces; the special functions that raise them come with equipment.
    float tempVIT = 0;
    float tempSTR = 0;
    float tempDEX = 0;
    float tempINT = 0;
    float tempMEN = 0;
    float tempAGI = 0;
};

}  // namespace bs
