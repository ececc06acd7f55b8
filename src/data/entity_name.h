#pragma once
// Entity_Name: one row per possible new knight, with his name and starting statistics.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/table_schema.h"

namespace bs {

struct Entity_Name {
    static constexpr std::string_view TableName = "Entity_Name";

    struct Param {
        bool operator==(const Param&) const = default;

        std::int32_t ID = 0;  // saved as the current knight's name id
        // The name in Japanese, English, French, Portuguese, Korean and Chinese (the file's order).
        std::string Jp;
        std::string En;
        std::string Fr;
        std::string Pr;
        std::string Ko;
        std::string Cn;
        std::int32_t VIT = 0;
        std::int32_t STR = 0;
        std::int32_t DEX = 0;
        std::int32_t INT = 0;
        std::int32_t CHA = 0;  // starting charisma, stored in the knight's `MEN`
        std::int32_t AGI = 0;
    };

    // The columns of Entity_Name.csv, in file order.
    static const TableSchema<Param>& Schema();
};

}  // namespace bs
