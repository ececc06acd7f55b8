#pragma once
// Entity_MaterialData: one row per crafting material.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/table_schema.h"

namespace bs {

struct Entity_MaterialData {
    static constexpr std::string_view TableName = "Entity_MaterialData";

    struct Param {
        bool operator==(const Param&) const = default;

        // Materials up to the first material inventory's highest id go to that inventory, the
        // rest to the second.
        std::int32_t ID = 0;
        std::string Image;  // picture under "Images/Material/"
        std::string Name;   // Japanese display name
        float Price = 0;    // carried; no rule reads it
        std::string Desc;   // Japanese description
        std::string NameEn;
        std::string DescEn;
        std::string NameCn;
        std::string DescCn;
        std::string NameFr;
        std::string DescFr;
        std::string NamePo;
        std::string DescPo;
        std::string NameKo;
        std::string DescKo;
        std::int32_t ID重複数 = 0;  // editorial ("id duplicate count"); never read
    };

    // The columns of Entity_MaterialData.csv, in file order.
    static const TableSchema<Param>& Schema();
};

}  // namespace bs
