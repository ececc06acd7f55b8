#pragma once
// Entity_EnemyData: one row per enemy. The monster book and the battle find enemies by
// `EnemyID`; the book also counts and pages them by position, so the enemies of the book (ids up
// to 200) stand at row n for id n. A battle works on its own copy of the row (the implicit copy
// takes every column), so scaling a rare monster never changes the table.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/table_schema.h"

namespace bs {

struct Entity_EnemyData {
    static constexpr std::string_view TableName = "Entity_EnemyData";

    struct Param {
        bool operator==(const Param&) const = default;

        std::int32_t EnemyID = 0;  // also the monster book's key and the saved enemy of a battle
        std::string EnemyImg;      // picture under "Images/Monster/", shown at three times its size
        std::string EnemyName;     // Japanese display name
        // When the enemy doubles `EnemyHeal`: 1 never; 2 below 30% health; 3 below 30% health while
        // the knight has at least 30% of his.
        std::int32_t EnmWise = 0;
        std::int32_t EnemyAtt = 0;  // attribute code; also picks a floor boss's battle background
        float EnemyHp = 0;          // maximum and starting health
        float EnemyAtk = 0;
        float EnemyDef = 0;
        float EnemyMag = 0;  // magic power, self-heal amount and defence against magic attacks
        float EnemyAgi = 0;  // lowers the knight's hit chance and weighs his escape chance
        // Percent 0 to 100, rolled each enemy turn.
        float EnemyRunway = 0;  // flees
        float EnemyHeal = 0;    // heals itself
        float EnemySpell = 0;   // casts a spell instead of a physical attack
        float EnemyAtkUp = 0;   // carried; no rule reads it
        float EnemyAtkDef = 0;  // carried; no rule reads it
        // Percent 0 to 100 that a physical attack carries the bad status.
        float EnemyPoison = 0;
        float Enemyparalysis = 0;
        float Enemypetro = 0;
        float EnemyBleed = 0;
        float EnemyCurce = 0;
        // Skill slots: repeat mode (0 once, on turn `EnemySkillTurnN`; 1 on every multiple of it),
        // turn or period, and the `EnemySkillID` (0 for an empty slot).
        std::int32_t EnemySkillRepert1 = 0;
        std::int32_t EnemySkillTurn1 = 0;
        std::int32_t EnemySkillID1 = 0;
        std::int32_t EnemySkillRepert2 = 0;
        std::int32_t EnemySkillTurn2 = 0;
        std::int32_t EnemySkillID2 = 0;
        std::int32_t EnemySkillRepert3 = 0;
        std::int32_t EnemySkillTurn3 = 0;
        std::int32_t EnemySkillID3 = 0;
        float Blood = 0;  // granted on defeat
        float Gem = 0;    // granted on defeat when nothing dropped; truncated; 0 grants none
        std::int32_t ItemId = 0;  // an `ItemID`, 0 none
        float ItemDropRate = 0;
        std::int32_t EquipId = 0;  // an `EquipID`, 0 none
        float EquipDropRate = 0;
        std::int32_t MaterialId = 0;  // an `ID` of the material table, 0 none
        float MaterialDropRate = 0;
        std::string EnemyComment;  // Japanese monster book description
        std::string EnemyNameEn;
        std::string EnemyComment_En;
        std::string EnemyNameCn;
        std::string EnemyComment_Cn;
        std::string EnemyNameFr;
        std::string EnemyComment_Fr;
        std::string EnemyNamePo;
        std::string EnemyComment_Po;
        std::string EnemyNameKo;
        std::string EnemyComment_Ko;
    };

    // The columns of Entity_EnemyData.csv, in file order.
    static const TableSchema<Param>& Schema();
};

}  // namespace bs
