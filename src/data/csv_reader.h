#pragma once
// Reads the master tables' CSV text: RFC 4180 with the habits of spreadsheet exports.
//
// - Fields are separated by commas and records by LF, CRLF or a lone CR.
// - A quoted field may hold commas, doubled quotes ("" stands for ") and line breaks; every line
//   break inside a field reaches the caller as a single LF, whatever the file used.
// - A UTF-8 byte order mark at the very start is skipped.
// - Empty lines (nothing at all between two line breaks) are skipped, so a trailing blank line
//   never becomes a row. A line of commas is a record of empty fields and is kept.
// - Broken quoting (a field that is never closed, a quote inside an unquoted field, text after a
//   closing quote) and bytes that are not UTF-8 are reported with their row and column; the text
//   is kept as it stands and reading goes on with the next field.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bs {

struct CsvRecord {
    std::vector<std::string> fields;
    int line = 0;  // 1-based line of the file where the record starts
};

struct CsvError {
    int row = 0;     // index of the record: 0 for the first (the header), n for the n-th data row
    int column = 0;  // 1-based field number within the record
    int line = 0;    // 1-based line of the file where the fault is
    std::string what;
};

struct CsvDocument {
    std::vector<CsvRecord> records;
    std::vector<CsvError> errors;
};

class CsvReader {
  public:
    // Splits CSV text into records. Never fails: faults are listed in `errors`.
    static CsvDocument Parse(std::string_view text);

    // Reads a whole file and parses it; none when the file cannot be opened or read.
    static std::optional<CsvDocument> ParseFile(const std::filesystem::path& file);
};

// The whole content of a file as bytes; none when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace bs
