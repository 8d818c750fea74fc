#pragma once

#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace tindrel::json {

// Parses a whole text into a tree; a text that is not JSON (or not UTF-8)
// throws JsonException "Invalid JSON: ..." with the position of the fault.
Json Parse(std::string_view text);

// The compact text: no white space, members in tree order, non-ASCII text as
// UTF-8, invalid UTF-8 replaced by U+FFFD rather than failing the write.
std::string Dump(const Json& node);

}  // namespace tindrel::json
