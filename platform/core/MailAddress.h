#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tindrel::core {

// A mail address the backend takes: a local part of letters, digits and
// ". _ % + -", an "@", and a domain of two or more dot-separated labels of
// letters, digits and inner "-", the last of two or more characters, not all
// digits. At most 254 bytes; letters beyond ASCII count as letters.
bool IsMailAddress(std::string_view address);

// Reads a typed address: the bare address, or a display name followed by the
// address in angle brackets ("Kit Cat <kit@mail.example>"). Gives the address
// alone, or none when the text holds no address. Linear in the text.
std::optional<std::string> ParseMailAddress(std::string_view text);

}  // namespace tindrel::core
