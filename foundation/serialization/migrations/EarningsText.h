#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tindrel {

// Earlier builds wrote total earnings as decimal text ("1234.5"). Earnings are
// whole coins, so the fraction is cut off (toward zero) and the whole part is
// given as plain decimal digits; nothing when the text is not a decimal number.
std::optional<std::string> WholeEarningsText(std::string_view decimalText);

}  // namespace tindrel
