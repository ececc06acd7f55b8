#pragma once
// Turns a table's CSV text into rows of its record, reading columns by header name and keeping
// rows in file order. Nothing is thrown: every fault becomes a DataProblem and loading goes on,
// so one pass lists all that is wrong with a file.
//
// A row with a bad cell is kept (the cell's field keeps its default), so that the positions of
// the rows after it, which several tables are read by, do not move.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/csv_reader.h"
#include "data/data_problem.h"
#include "data/table_schema.h"

namespace bs {

struct TableLoadOptions {
    // Shipped tables must have every column. Test worlds leave out the columns they do not need
    // (those fields keep their defaults); unknown columns are faults either way.
    bool requireAllColumns = true;
};

template <typename Row>
struct TableLoadResult {
    std::vector<Row> rows;
    std::vector<DataProblem> problems;
    // The text was there and its header names every column: the rows are whole. A missing or
    // unreadable file, or a header without one of the columns, leaves this false.
    bool complete = false;
};

// Where each column of a file goes: the index of the schema column it fills, or -1 (unknown or
// repeated, ignored).
struct HeaderMatch {
    std::vector<int> schemaColumn;
    bool complete = false;
};

// Matches a header row to the schema's column names and reports missing, unknown, repeated and
// unnamed columns.
HeaderMatch MatchHeader(const std::string& fileName, const CsvRecord& header,
                        const std::vector<std::string_view>& columnNames, TableLoadOptions options,
                        std::vector<DataProblem>& problems);

// Reports the reader's faults (broken quotes, bad UTF-8) by row and column name.
void ReportCsvErrors(const std::string& fileName, const CsvDocument& document,
                     std::vector<DataProblem>& problems);

// Reports a data row whose cell count differs from the header's. Missing cells leave their
// fields at the default; extra cells are reported only when they hold something.
void ReportCellCount(const std::string& fileName, int row, const CsvRecord& record,
                     const CsvRecord& header, std::vector<DataProblem>& problems);

// The problem line for a cell that is not of its column's type.
DataProblem CellProblem(const std::string& fileName, int row, const CsvRecord& record,
                        std::string_view column, std::string why);

template <typename Row>
TableLoadResult<Row> LoadTableFromDocument(const TableSchema<Row>& schema,
                                           const CsvDocument& document,
                                           TableLoadOptions options = {}) {
    TableLoadResult<Row> result;
    const std::string fileName = schema.FileName();
    ReportCsvErrors(fileName, document, result.problems);
    if (document.records.empty()) {
        result.problems.push_back({fileName, 0, "", "file is empty; expected a header row"});
        return result;
    }
    const CsvRecord& header = document.records.front();
    const HeaderMatch match =
        MatchHeader(fileName, header, schema.ColumnNames(), options, result.problems);
    const auto& columns = schema.Columns();
    result.rows.reserve(document.records.size() - 1);
    for (size_t r = 1; r < document.records.size(); ++r) {
        const CsvRecord& record = document.records[r];
        const int row = static_cast<int>(r);
        ReportCellCount(fileName, row, record, header, result.problems);
        Row value{};
        const size_t cells = std::min(record.fields.size(), match.schemaColumn.size());
        for (size_t c = 0; c < cells; ++c) {
            const int target = match.schemaColumn[c];
            if (target < 0) {
                continue;
            }
            const auto& column = columns[static_cast<size_t>(target)];
            if (auto why = TableSchema<Row>::Assign(column, value, record.fields[c])) {
                result.problems.push_back(
                    CellProblem(fileName, row, record, column.name, std::move(*why)));
            }
        }
        result.rows.push_back(std::move(value));
    }
    result.complete = match.complete;
    return result;
}

template <typename Row>
TableLoadResult<Row> LoadTableFromText(const TableSchema<Row>& schema, std::string_view text,
                                       TableLoadOptions options = {}) {
    return LoadTableFromDocument(schema, CsvReader::Parse(text), options);
}

// Reads `folder / "<TableName>.csv"`.
template <typename Row>
TableLoadResult<Row> LoadTableFromFolder(const TableSchema<Row>& schema,
                                         const std::filesystem::path& folder,
                                         TableLoadOptions options = {}) {
    const std::filesystem::path file = folder / schema.FileName();
    std::optional<CsvDocument> document = CsvReader::ParseFile(file);
    if (!document) {
        std::error_code error;
        const bool exists = std::filesystem::exists(file, error);
        TableLoadResult<Row> result;
        result.problems.push_back({schema.FileName(), 0, "",
                                   exists ? "file cannot be read (" + file.string() + ")"
                                          : "file is missing (" + file.string() + ")"});
        return result;
    }
    return LoadTableFromDocument(schema, *document, options);
}

}  // namespace bs
