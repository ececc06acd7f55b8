// Figures and cells the game would take as they stand: an enemy without health dies before the
// battle, a negative price pays the knight for buying, a drop rate over 100 is a certainty the
// table does not mean, and a NUL or a megabyte in a cell cuts or floods every text built from it.

#include <cmath>
#include <string>

#include "check_support.h"
#include "data/csv_reader.h"

namespace bs::content_check {
namespace {

// Far longer than any name or text line of the game.
constexpr std::size_t kMaxCellBytes = 4096;

void CheckRate(std::vector<Problem>& problems, int row, std::string_view column, float rate) {
    if (!(rate >= 0.0f && rate <= 100.0f)) {
        Report(
            problems, MasterTable::EnemyData, row, column,
            std::string(column) + " " + std::to_string(rate) + " is not a percent from 0 to 100");
    }
}

void CheckPrice(std::vector<Problem>& problems, MasterTable table, int row, float price) {
    if (!(price >= 0.0f) || !std::isfinite(price)) {
        Report(problems, table, row, "Price",
               "a price of " + std::to_string(price) + " blood would pay the knight for buying");
    }
}

}  // namespace

BS_CONTENT_CHECK(value_ranges) {
    if (const MasterData* data = Need(context, MasterTable::EnemyData)) {
        ForEachRow(data->enemyDataList(), [&](const auto& enemy, int n) {
            if (!(enemy.EnemyHp > 0.0f) || !std::isfinite(enemy.EnemyHp)) {
                Report(problems, MasterTable::EnemyData, n, "EnemyHp",
                       "an enemy needs health above 0 (it would fall before the battle)");
            }
            CheckRate(problems, n, "ItemDropRate", enemy.ItemDropRate);
            CheckRate(problems, n, "EquipDropRate", enemy.EquipDropRate);
            CheckRate(problems, n, "MaterialDropRate", enemy.MaterialDropRate);
        });
    }
    if (const MasterData* data = Need(context, MasterTable::ItemData)) {
        ForEachRow(data->itemDataList(), [&](const auto& item, int n) {
            CheckPrice(problems, MasterTable::ItemData, n, item.ItemPrice);
        });
    }
    if (const MasterData* data = Need(context, MasterTable::EquipList)) {
        ForEachRow(data->equipDataList(), [&](const auto& piece, int n) {
            CheckPrice(problems, MasterTable::EquipList, n, piece.Price);
        });
    }
}

// Every cell of every table, as the file holds it.
BS_CONTENT_CHECK(cell_bytes) {
    for (MasterTable table : kAllMasterTables) {
        const auto document =
            CsvReader::ParseFile(context.contentDir / "tables" / TableFileName(table));
        if (!document || document->records.empty()) {
            continue;  // the loading reports a missing or empty table
        }
        const std::vector<std::string>& header = document->records.front().fields;
        for (std::size_t r = 1; r < document->records.size(); ++r) {
            const std::vector<std::string>& fields = document->records[r].fields;
            for (std::size_t c = 0; c < fields.size(); ++c) {
                const std::string column = c < header.size() ? header[c] : std::to_string(c + 1);
                if (fields[c].find('\0') != std::string::npos) {
                    Report(problems, table, static_cast<int>(r), column,
                           "a NUL byte in the cell would cut every text made from it");
                } else if (fields[c].size() > kMaxCellBytes) {
                    Report(problems, table, static_cast<int>(r), column,
                           "a cell of " + std::to_string(fields[c].size()) + " bytes (at most " +
                               std::to_string(kMaxCellBytes) + ")");
                }
            }
        }
    }
}

}  // namespace bs::content_check
