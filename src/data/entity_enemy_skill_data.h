#pragma once
// Entity_EnemySkillData: one row per enemy skill. An enemy's skill slots are resolved by position,
// so the row for skill id n must stand at position n (1-based).

#include <cstdint>
#include <string>
#include <string_view>

#include "data/table_schema.h"

namespace bs {

struct Entity_EnemySkillData {
    static constexpr std::string_view TableName = "Entity_EnemySkillData";

    struct Param {
        bool operator==(const Param&) const = default;

        std::int32_t EnemySkillID = 0;
        std::string EnemySkillName;  // internal; only diagnostic log lines show it
        // 1 physical skill attack; 2 and 4 magic skill attacks (4 with the fire sound, 2 with the
        // spell sound); 3 self-heal.
        std::int32_t EnemySkillType = 0;
        std::int32_t EnemySkillWait = 0;  // turns of charging between reserving and unleashing
        float EnemySkillVolume = 0;       // multiplier of the skill
        // Messages when the skill is reserved, on each charging turn and when it is unleashed;
        // "{0}" is the enemy's name.
        std::string EnemySkillComment1;
        std::string EnemySkillComment2;
        std::string EnemySkillComment3;
        std::string EnemySkillComment1_En;
        std::string EnemySkillComment2_En;
        std::string EnemySkillComment3_En;
        std::string EnemySkillComment1_Cn;
        std::string EnemySkillComment2_Cn;
        std::string EnemySkillComment3_Cn;
        std::string EnemySkillComment1_Fr;
        std::string EnemySkillComment2_Fr;
        std::string EnemySkillComment3_Fr;
        std::string EnemySkillComment1_Po;
        std::string EnemySkillComment2_Po;
        std::string EnemySkillComment3_Po;
        std::string EnemySkillComment1_Ko;
        std::string EnemySkillComment2_Ko;
        std::string EnemySkillComment3_Ko;
    };

    // The columns of Entity_EnemySkillData.csv, in file order.
    static const TableSchema<Param>& Schema();
};

}  // namespace bs
