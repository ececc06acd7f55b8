#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bs::assets {

// A content table read from CSV, its columns found by the header's names. Quoted cells may hold
// commas, doubled quotes and line breaks. A missing or half-written file gives what could be read:
// the generator runs while the tables are still being written.
class CsvTable {
  public:
    // Reads the file; none when it cannot be opened or has no header row.
    static std::optional<CsvTable> Load(const std::string& path);
    static CsvTable Parse(std::string_view text);

    std::size_t RowCount() const { return rows_.size(); }
    bool HasColumn(std::string_view name) const { return ColumnIndex(name).has_value(); }
    // The cell, or empty when the row is short or the column is missing.
    std::string_view Cell(std::size_t row, std::string_view column) const;
    // The cell read as an integer (a float cell is truncated); `fallback` when empty or not a
    // number.
    int IntCell(std::size_t row, std::string_view column, int fallback) const;

  private:
    std::optional<std::size_t> ColumnIndex(std::string_view name) const;

    std::vector<std::string> header_;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace bs::assets
