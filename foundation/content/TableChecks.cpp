/*
 * Tests single values from a table's rows and throws at the first one that breaks a rule. The
 * header's templates walk the rows and widen the numbers, so the code here does not depend on the
 * row type. A check either returns quietly or ends in Fail, which puts the class and table names
 * before the place and the problem.
 */
#include "foundation/content/TableChecks.h"

#include <gmpxx.h>

#include "foundation/numbers/BigIntegerText.h"
#include "platform/core/Exceptions.h"

namespace tindrel {

TableChecks::TableChecks(std::string_view className, std::string_view tableName, std::string_view list)
    : _className(className), _tableName(tableName), _list(list) {}

void TableChecks::HasRows(std::size_t count) const {
    if (count == 0) Fail(std::string(_list), "holds no rows; the look-ups need at least one");
}

void TableChecks::CheckNotNegative(std::size_t row, std::string_view field, int64_t value) const {
    if (value >= 0) return;
    Fail(std::string(_list) + "[" + std::to_string(row) + "]",
         std::string(field) + " " + std::to_string(value) + " is below zero");
}

void TableChecks::CheckWholeNumberText(std::size_t row, std::string_view field, const std::string& text) const {
    if (text.empty()) return;
    mpz_class value;
    // The value is looked at only after a successful parse. It has arbitrary precision, so a
    // number too large for 64 bits still passes.
    if (TryParseBigInteger(text, value) && value >= 0) return;
    // The text is the asset's own; a long one is cut so the message stays a line.
    constexpr std::size_t Shown = 40;
    // A text of 40 characters is shown whole; one of 41 shows its first 40 and then "...".
    const std::string shown = text.size() > Shown ? text.substr(0, Shown) + "..." : text;
    Fail(std::string(_list) + "[" + std::to_string(row) + "]",
         std::string(field) + " \"" + shown + "\" is not a whole number of zero or more");
}

void TableChecks::CheckStep(std::size_t row, std::string_view field, int64_t before, int64_t value,
                            RowOrder order) const {
    // Stays null when the step obeys the rule. Each problem text ends with an open bracket, which
    // the message below closes after the earlier value.
    const char* problem = nullptr;
    switch (order) {
        case RowOrder::Rising:
            if (value <= before) problem = " is not above the one before it (";
            break;
        // After 4 only 5 passes: a repeated 4 and a gap to 6 both fail.
        case RowOrder::RisingByOne:
            // Both sides are widened from 32 bits, so before + 1 cannot overflow.
            if (value != before + 1) problem = " is not one above the one before it (";
            break;
        // Equal neighbours are allowed: after 10, another 10 passes and 9 fails.
        case RowOrder::NotFalling:
            if (value < before) problem = " is below the one before it (";
            break;
    }
    if (problem == nullptr) return;
    Fail(std::string(_list) + "[" + std::to_string(row) + "]",
         std::string(field) + " " + std::to_string(value) + problem + std::to_string(before) + ")");
}

void TableChecks::Fail(const std::string& where, const std::string& problem) const {
    throw core::FormatException("[" + std::string(_className) + "] " + std::string(_tableName) + " " + where + ": " +
                                problem);
}

}  // namespace tindrel
