/*
 * Parses the text as a BigDecimal and gives its whole part as digits, or nothing when parsing
 * fails.
 */
#include "foundation/serialization/migrations/EarningsText.h"

#include "foundation/numbers/BigDecimal.h"
#include "foundation/numbers/BigIntegerText.h"

namespace tindrel {

std::optional<std::string> WholeEarningsText(std::string_view decimalText) {
    BigDecimal value;
    if (!BigDecimal::TryParse(decimalText, value)) return std::nullopt;
    return ToDecimalString(value.GetWholePart());
}

}  // namespace tindrel
