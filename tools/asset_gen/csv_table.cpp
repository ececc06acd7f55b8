/*
 * Turns CSV text into trimmed header names and rows of raw cells, then answers lookups by row
 * number and column name. Load reads the whole file and hands it to Parse, which splits the text
 * into records and takes the first one as the header. Cells are trimmed when Cell reads them, and
 * IntCell builds on Cell. The views Cell returns point into the table, so they must not outlive
 * it.
 */
#include "csv_table.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace bs::assets {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

std::vector<std::vector<std::string>> SplitRecords(std::string_view text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string cell;
    bool quoted = false;
    // Tells a blank line, which gives no record, from a line with empty cells: a lone comma or a
    // pair of quotes sets it.
    bool any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Two quotes inside a quoted cell stand for one, so "a""b" gives a"b. This has to be
            // tested before the closing quote.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell.push_back('"');
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell.push_back(c);
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == ',') {
            record.push_back(std::move(cell));
            // A moved-from string has no guaranteed content, so it is cleared before the next
            // cell.
            cell.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            // A carriage return followed by a line feed is one break; either of them alone ends a
            // record too.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            if (any || !cell.empty()) {
                record.push_back(std::move(cell));
                records.push_back(std::move(record));
            }
            record.clear();
            cell.clear();
            any = false;
        } else {
            cell.push_back(c);
            any = true;
        }
    }
    // A last line without a line break (or a file cut off inside quotes) still counts.
    if (any || !cell.empty()) {
        record.push_back(std::move(cell));
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace

std::optional<CsvTable> CsvTable::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    CsvTable table = Parse(buffer.str());
    if (table.header_.empty()) {
        return std::nullopt;
    }
    return table;
}

CsvTable CsvTable::Parse(std::string_view text) {
    // Drops a UTF-8 byte order mark, which would otherwise stick to the first column's name and
    // make lookups of it fail.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    CsvTable table;
    auto records = SplitRecords(text);
    if (records.empty()) {
        return table;
    }
    for (const auto& name : records.front()) {
        table.header_.emplace_back(Trim(name));
    }
    records.erase(records.begin());
    table.rows_ = std::move(records);
    return table;
}

std::optional<std::size_t> CsvTable::ColumnIndex(std::string_view name) const {
    for (std::size_t i = 0; i < header_.size(); ++i) {
        if (header_[i] == name) {
            return i;
        }
    }
    return std::nullopt;
}

std::string_view CsvTable::Cell(std::size_t row, std::string_view column) const {
    const auto index = ColumnIndex(column);
    // Rows keep the length they had in the text, so the column index is checked against this row
    // and not against the header.
    if (!index || row >= rows_.size() || *index >= rows_[row].size()) {
        return {};
    }
    return Trim(rows_[row][*index]);
}

int CsvTable::IntCell(std::size_t row, std::string_view column, int fallback) const {
    const std::string_view cell = Cell(row, column);
    if (cell.empty()) {
        return fallback;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The number must fill the whole cell. "12.5" stops at the point here and is read again below
    // as 12.5, giving 12, while "12abc" fails both times and gives the fallback.
    if (error == std::errc() && end == cell.data() + cell.size()) {
        return value;
    }
    double real = 0;
    const auto [fend, ferror] = std::from_chars(cell.data(), cell.data() + cell.size(), real);
    // Converting a double that does not fit an int is undefined, so the limit lies a little below
    // the largest int: 3000000000 gives the fallback.
    if (ferror == std::errc() && fend == cell.data() + cell.size() && std::isfinite(real) &&
        std::fabs(real) < 2.0e9) {
        return static_cast<int>(real);
    }
    return fallback;
}

}  // namespace bs::assets
