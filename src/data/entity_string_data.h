#pragma once
// Entity_StringData: one row per interface text, found by the name of its `StringKey` value.

#include <string>
#include <string_view>

#include "data/table_schema.h"

namespace bs {

struct Entity_StringData {
    static constexpr std::string_view TableName = "Entity_StringData";

    struct Param {
        bool operator==(const Param&) const = default;

        std::string Enum;  // the `StringKey` value's name, spelled exactly (full-width digits too)
        // The text in Japanese, English, Chinese, French, Portuguese and Korean (the file's order).
        std::string Jp;
        std::string En;
        std::string Ch;
        std::string Fr;
        std::string Pr;
        std::string Ko;
    };

    // The columns of Entity_StringData.csv, in file order.
    static const TableSchema<Param>& Schema();
};

}  // namespace bs
