/*
 * Matches a CSV header to a schema and words the faults met while a table is loaded. The loading
 * template calls ReportCsvErrors first, then MatchHeader once, then ReportCellCount for each data
 * row and CellProblem for each cell that fails to convert. They share one problem list and none of
 * them stops the load. Row 0 means the header, so data rows count from 1.
 */
#include "data/table_loader.h"

#include <algorithm>

namespace bs {
namespace {

// Rows are counted by record, the line by the file; they part when a text cell spans lines or
// blank lines are skipped, and then the line helps to find the place in an editor.
std::string WithLine(std::string what, int row, int line) {
    if (line != row + 1) {
        what += " (line " + std::to_string(line) + ")";
    }
    return what;
}

// The column is 1-based. One past the header's end, or with a blank name, is shown by number, such
// as "#4".
std::string ColumnLabel(const CsvRecord& header, int column) {
    const auto index = static_cast<size_t>(column - 1);
    if (index < header.fields.size() && !header.fields[index].empty()) {
        return header.fields[index];
    }
    return "#" + std::to_string(column);
}

}  // namespace

HeaderMatch MatchHeader(const std::string& fileName, const CsvRecord& header,
                        const std::vector<std::string_view>& columnNames, TableLoadOptions options,
                        std::vector<DataProblem>& problems) {
    HeaderMatch match;
    // Runs parallel to the header's cells, so each cell skipped below keeps its -1 and the loader
    // ignores that column in every row.
    match.schemaColumn.assign(header.fields.size(), -1);
    std::vector<bool> found(columnNames.size(), false);
    for (size_t c = 0; c < header.fields.size(); ++c) {
        const std::string& name = header.fields[c];
        if (name.empty()) {
            problems.push_back(
                {fileName, 0, "", "header cell " + std::to_string(c + 1) + " has no column name"});
            continue;
        }
        // Names must match exactly, including case and spaces.
        const auto it = std::find(columnNames.begin(), columnNames.end(), name);
        if (it == columnNames.end()) {
            problems.push_back({fileName, 0, name, "unknown column"});
            continue;
        }
        const auto index = static_cast<size_t>(it - columnNames.begin());
        if (found[index]) {
            problems.push_back({fileName, 0, name, "column appears twice; the first one is read"});
            continue;
        }
        found[index] = true;
        match.schemaColumn[c] = static_cast<int>(index);
    }
    // Only a required column that is missing clears this; unknown, repeated and unnamed columns
    // are reported but leave it true. When columns are optional it stays true.
    match.complete = true;
    for (size_t i = 0; i < columnNames.size(); ++i) {
        if (found[i]) {
            continue;
        }
        if (options.requireAllColumns) {
            problems.push_back({fileName, 0, std::string(columnNames[i]), "missing column"});
            match.complete = false;
        }
    }
    return match;
}

void ReportCsvErrors(const std::string& fileName, const CsvDocument& document,
                     std::vector<DataProblem>& problems) {
    // Stands in when the document has no records, so that labels fall back to column numbers.
    // Faults in row 0 are labelled by number in any case.
    const CsvRecord empty;
    const CsvRecord& header = document.records.empty() ? empty : document.records.front();
    for (const CsvError& error : document.errors) {
        // Always give the line: a broken quote is a fault of the text, found by line in an editor.
        problems.push_back({fileName, error.row,
                            error.row == 0 ? "#" + std::to_string(error.column)
                                           : ColumnLabel(header, error.column),
                            error.what + " (line " + std::to_string(error.line) + ")"});
    }
}

void ReportCellCount(const std::string& fileName, int row, const CsvRecord& record,
                     const CsvRecord& header, std::vector<DataProblem>& problems) {
    const size_t have = record.fields.size();
    const size_t want = header.fields.size();
    if (have < want) {
        // The label names the first absent cell: with 3 cells under a header of 5, it is column 4.
        problems.push_back({fileName, row, ColumnLabel(header, static_cast<int>(have) + 1),
                            WithLine("row has " + std::to_string(have) + " cells, the header " +
                                         std::to_string(want) + "; the rest are left empty",
                                     row, record.line)});
        return;
    }
    // The early return guarantees at least as many cells as the header, so this start is within
    // the row; with equal counts the range is empty and nothing is reported.
    const bool extraText =
        std::any_of(record.fields.begin() + static_cast<std::ptrdiff_t>(want), record.fields.end(),
                    [](const std::string& cell) { return !cell.empty(); });
    if (extraText) {
        problems.push_back({fileName, row, "",
                            WithLine("row has " + std::to_string(have) + " cells, the header " +
                                         std::to_string(want) + "; the extra cells are ignored",
                                     row, record.line)});
    }
}

// Only builds the problem; the caller adds it to the list and still keeps the row.
DataProblem CellProblem(const std::string& fileName, int row, const CsvRecord& record,
                        std::string_view column, std::string why) {
    return {fileName, row, std::string(column), WithLine(std::move(why), row, record.line)};
}

}  // namespace bs
