#pragma once

#include <string>
#include <string_view>

namespace tindrel::core {

// Standard alphabet (A-Z a-z 0-9 + /) with '=' fill to a multiple of four.
std::string Base64Encode(std::string_view bytes);
// Ignores blanks, tabs and line breaks; any other character
// outside the alphabet, misplaced or missing '=' fill, or a length that is not a
// multiple of four fails with FormatException.
std::string Base64Decode(std::string_view text);

}  // namespace tindrel::core
