#pragma once
// One fault found while loading master data, kept in parts so that tools can sort and filter it.

#include <string>

namespace bs {

struct DataProblem {
    std::string file;  // e.g. "Entity_EnemyData.csv"
    int row = 0;       // 1-based data row (the header is row 0); 0 when the whole file is at fault
    std::string column;  // column name, or empty
    std::string what;    // what is wrong, in plain English

    // "file:row:column: what", the one-line form used in logs and by the content checker.
    std::string ToString() const;

    bool operator==(const DataProblem&) const = default;
};

// "file:row:column: what" on one line: line breaks in any part are written as \n and \r.
std::string FormatProblemLine(const std::string& file, int row, const std::string& column,
                              const std::string& what);

}  // namespace bs
