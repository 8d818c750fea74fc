#pragma once

#include <string>
#include <string_view>

namespace tindrel::core {

// RFC 3986: unreserved characters (A-Z a-z 0-9 - . _ ~) stay, every other byte of
// the UTF-8 text becomes %XX with upper-case hex digits. Safe for any part of a URL.
std::string PercentEncode(std::string_view text);
// Turns %XX (either case) back into its byte and '+' into a blank, as form-encoded
// query values read. A '%' not followed by two hex digits fails with FormatException.
std::string PercentDecode(std::string_view text);

}  // namespace tindrel::core
