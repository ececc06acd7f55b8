#pragma once
// Small helpers shared by the data checks.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check_registry.h"
#include "data/master_data.h"
#include "data/master_table.h"

namespace bs::content_check {

inline void Report(std::vector<Problem>& problems, MasterTable table, int row,
                   std::string_view column, std::string what) {
    problems.push_back({TableFileName(table), row, std::string(column), std::move(what)});
}

// The loaded data when these tables were read whole, else null: a check that needs a table that
// is missing or broken stays quiet, since the loading problem is already reported.
template <typename... Tables>
const MasterData* Need(const Context& context, Tables... tables) {
    if (!context.data) {
        return nullptr;
    }
    const bool all = (context.data->IsLoaded(tables) && ...);
    return all ? context.data : nullptr;
}

// Calls `visit(row, n)` for every row with its 1-based position.
template <typename Row, typename Visit>
void ForEachRow(const std::vector<Row>& rows, Visit visit) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        visit(rows[i], static_cast<int>(i) + 1);
    }
}

inline std::string Text(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace bs::content_check
