#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tindrel {

// How a key must move from one row to the next.
enum class RowOrder {
    // Each above the one before: a walk that stops at the key's own row, or a
    // fall-back to the last row as the top of the table.
    Rising,
    // Each exactly one above the one before: a look-up that asks for key + 1.
    RisingByOne,
    // Never below the one before: thresholds scanned from the end.
    NotFalling,
};

// The rules a table's look-ups rely on, checked as the table is read, so that a
// broken asset or downloaded config is refused at load rather than answering
// wrongly or failing at the first look-up that meets it. A table checks only
// what its own look-ups need. Every failure throws core::FormatException naming
// the table's class, its export name and the list, row and field at fault:
// "[LevelsDatabase] levels_config _levelsModel[2]: Level 2 is not above the one before it (2)".
class TableChecks {
public:
    // The names are kept as views: pass literals or the table's TableName.
    TableChecks(std::string_view className, std::string_view tableName, std::string_view list);

    // For a look-up that gives the first, the last or the greatest row.
    void HasRows(std::size_t count) const;

    template <class Row, class Value>
    void NotNegative(const std::vector<Row>& rows, std::string_view field, Value Row::*member) const {
        for (std::size_t row = 0; row < rows.size(); ++row) {
            CheckNotNegative(row, field, static_cast<int64_t>(rows[row].*member));
        }
    }

    // Text that a look-up reads as a whole number: decimal digits with an optional
    // sign and surrounding white space, not below zero; empty text stands for none.
    template <class Row>
    void WholeNumberText(const std::vector<Row>& rows, std::string_view field, std::string Row::*member) const {
        for (std::size_t row = 0; row < rows.size(); ++row) CheckWholeNumberText(row, field, rows[row].*member);
    }

    template <class Row, class Value>
    void Ordered(const std::vector<Row>& rows, std::string_view field, Value Row::*member, RowOrder order) const {
        for (std::size_t row = 1; row < rows.size(); ++row) {
            CheckStep(row, field, static_cast<int64_t>(rows[row - 1].*member), static_cast<int64_t>(rows[row].*member),
                      order);
        }
    }

private:
    void CheckNotNegative(std::size_t row, std::string_view field, int64_t value) const;
    void CheckWholeNumberText(std::size_t row, std::string_view field, const std::string& text) const;
    void CheckStep(std::size_t row, std::string_view field, int64_t before, int64_t value, RowOrder order) const;
    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const;

    std::string_view _className;
    std::string_view _tableName;
    std::string_view _list;
};

}  // namespace tindrel
