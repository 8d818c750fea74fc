#pragma once

#include <string>
#include <string_view>

namespace tindrel::core {

// Inserts `separator` between groups of three digits, counting from the right:
// ("1234567", ",") -> "1,234,567". A leading '-' is kept outside the groups.
std::string GroupDigits(std::string_view digits, std::string_view separator);

}  // namespace tindrel::core
