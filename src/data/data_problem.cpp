#include "data/data_problem.h"

namespace bs {
namespace {

// A column name or message taken from a broken file may hold line breaks; spelled out, the
// problem stays one line of a log.
void AppendOneLine(std::string& line, const std::string& part) {
    for (const char c : part) {
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else {
            line += c;
        }
    }
}

}  // namespace

std::string DataProblem::ToString() const {
    return FormatProblemLine(file, row, column, what);
}

std::string FormatProblemLine(const std::string& file, int row, const std::string& column,
                              const std::string& what) {
    std::string line;
    AppendOneLine(line, file);
    line += ":" + std::to_string(row) + ":";
    AppendOneLine(line, column);
    line += ": ";
    AppendOneLine(line, what);
    return line;
}

}  // namespace bs
