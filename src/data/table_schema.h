#pragma once
// The layout of one master table: its name and, in file order, every column with the record field
// it fills. The loader reads columns by header name, so a schema is also the list of names a file
// must have.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace bs {

// Cell spellings accepted by the loader. Numbers may have spaces or tabs around them; text cells
// are taken exactly as written.
//   integer: optional '-' and decimal digits, within 32 bits ("12", "-3"; not "1.0", "+2", "")
//   float:   decimal or exponent form, finite ("1", "0.25", "-.5", "1e3"; not "", "nan", "inf")
//   bool:    TRUE, FALSE, true, false, 1 or 0
namespace cell {
// Each parser answers the value, or none with `why` set to a short explanation.
std::optional<std::int32_t> ParseInt(std::string_view text, std::string& why);
std::optional<float> ParseFloat(std::string_view text, std::string& why);
std::optional<bool> ParseBool(std::string_view text, std::string& why);
}  // namespace cell

template <typename Row>
class TableSchema {
  public:
    // An integer column that fills an enumeration (or any field needing a conversion).
    using IntSetter = void (*)(Row&, std::int32_t);
    using Field =
        std::variant<std::int32_t Row::*, float Row::*, std::string Row::*, bool Row::*, IntSetter>;
    struct Column {
        std::string_view name;
        Field field;
    };

    TableSchema(std::string_view tableName, std::initializer_list<Column> columns)
        : tableName_(tableName), columns_(columns) {}

    std::string_view TableName() const { return tableName_; }
    // "<TableName>.csv", the file the table is read from.
    std::string FileName() const { return std::string(tableName_) + ".csv"; }
    const std::vector<Column>& Columns() const { return columns_; }
    std::vector<std::string_view> ColumnNames() const {
        std::vector<std::string_view> names;
        names.reserve(columns_.size());
        for (const Column& column : columns_) {
            names.push_back(column.name);
        }
        return names;
    }

    // Parses `text` into the column's field of `row`; on failure leaves the field alone and
    // answers why the cell is wrong.
    static std::optional<std::string> Assign(const Column& column, Row& row,
                                             std::string_view text) {
        std::string why;
        bool ok = true;
        std::visit(
            [&](auto field) {
                using F = decltype(field);
                if constexpr (std::is_same_v<F, std::string Row::*>) {
                    row.*field = std::string(text);
                } else if constexpr (std::is_same_v<F, std::int32_t Row::*>) {
                    ok = Store(row.*field, cell::ParseInt(text, why));
                } else if constexpr (std::is_same_v<F, float Row::*>) {
                    ok = Store(row.*field, cell::ParseFloat(text, why));
                } else if constexpr (std::is_same_v<F, bool Row::*>) {
                    ok = Store(row.*field, cell::ParseBool(text, why));
                } else {
                    std::int32_t value = 0;
                    ok = Store(value, cell::ParseInt(text, why));
                    if (ok) {
                        field(row, value);
                    }
                }
            },
            column.field);
        if (ok) {
            return std::nullopt;
        }
        return why;
    }

  private:
    template <typename T>
    static bool Store(T& target, const std::optional<T>& value) {
        if (!value) {
            return false;
        }
        target = *value;
        return true;
    }

    std::string_view tableName_;
    std::vector<Column> columns_;
};

}  // namespace bs

// One column of a schema whose header name is the record field's own name, so the two can never
// drift apart. Used inside a schema definition where `P` names the record type.
#define BS_COLUMN(NAME) \
    { #NAME, &P::NAME }
