#pragma once
// Entity_ActionData: one row per player action (weapon skill, spell, command). Equipment grants
// actions by id and the battle finds them by position, so row n holds `ActionId` n; an item of
// effect kind 2 performs the row at position `ItemAtt`.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/table_schema.h"

namespace bs {

struct Entity_ActionData {
    static constexpr std::string_view TableName = "Entity_ActionData";

    struct Param {
        bool operator==(const Param&) const = default;

        std::int32_t ActionId = 0;
        std::string ActionName;  // Japanese display name
        // How the action is resolved: 5 parry, 9 heal, 10 cast, 11 power-up; 6, 7, 8, 13, 14, 15
        // magic attacks (magic attack x `ActVolume`); any other value a physical attack (physical
        // attack x `ActPower`).
        std::int32_t ActType = 0;
        // 1-based positions in the battle's action effect list; 0 for no animation.
        std::int32_t ActAnim1 = 0;
        std::int32_t ActAnim2 = 0;
        std::int32_t ActCost = 0;    // action points taken from the gauge
        float ActPower = 0;          // multiplier of the physical attack
        std::int32_t ActAtt = 0;     // attribute code
        float ActHitPer = 0;         // base hit chance, a fraction
        std::int32_t ActEffect = 0;  // secondary effect of a physical action: 0 none, 1, 2 or 3
        // Multiplier of the magic attack, or the amount healed, cast or powered up (kinds 9, 10,
        // 11), or for secondary effect 3 a fraction shown times 100.
        float ActVolume = 0;
        float ActPer = 0;            // chance of the secondary effect or of the parry, a fraction
        std::string ActionDesc1;     // preview line 1; "{0}" is the hit percentage
        std::string ActionDesc2;     // preview line 2; "{0}" and "{1}" depend on `ActType`
        std::string ActionComment1;  // queued when the action is used
        std::string ActionComment2;  // queued when the secondary effect or parry takes hold
        std::string ActionName_En;
        std::string ActionDesc1_En;
        std::string ActionDesc2_En;
        std::string ActionComment1_En;
        std::string ActionComment2_En;
        std::string ActionName_Cn;
        std::string ActionDesc1_Cn;
        std::string ActionDesc2_Cn;
        std::string ActionComment1_Cn;
        std::string ActionComment2_Cn;
        std::string ActionName_Fr;
        std::string ActionDesc1_Fr;
        std::string ActionDesc2_Fr;
        std::string ActionComment1_Fr;
        std::string ActionComment2_Fr;
        std::string ActionName_Po;
        std::string ActionDesc1_Po;
        std::string ActionDesc2_Po;
        std::string ActionComment1_Po;
        std::string ActionComment2_Po;
        std::string ActionName_Ko;
        std::string ActionDesc1_Ko;
        std::string ActionDesc2_Ko;
        std::string ActionComment1_Ko;
        std::string ActionComment2_Ko;
    };

    // The columns of Entity_ActionData.csv, in file order.
    static const TableSchema<Param>& Schema();
};

}  // namespace bs
