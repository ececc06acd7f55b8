#pragma once
// Entity_LevelData: one row per level, read by position: row n (1-based) is level n, both for the
// knights order's level and for a statistic's value on the status screen's price texts.

#include <cstdint>
#include <string_view>

#include "data/table_schema.h"

namespace bs {

struct Entity_LevelData {
    static constexpr std::string_view TableName = "Entity_LevelData";

    struct Param {
        bool operator==(const Param&) const = default;

        std::int32_t LV = 0;  // the level, for the editor's benefit; lookups go by position
        // Times the order's experience factor: the experience the order needs to leave this level.
        std::int32_t StatusUp = 0;
    };

    // The columns of Entity_LevelData.csv, in file order.
    static const TableSchema<Param>& Schema();
};

}  // namespace bs
