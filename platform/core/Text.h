#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tindrel::core {

// Text is UTF-8 throughout. Where the rules count characters they count UTF-16
// code units, which is what saved lengths and limits mean: a character beyond the Basic
// Multilingual Plane (an emoji) counts 2. A byte that is not valid UTF-8 counts 1,
// as its replacement character would.
size_t Utf16Length(std::string_view text);

// Culture-invariant case mapping of the one-to-one letter pairs of the Latin
// (ASCII, Latin-1, Extended-A and -B, Vietnamese), Greek, Cyrillic and full-width
// Latin blocks. Mappings that change length (German sharp s), the Turkish dotted
// and dotless i, and letters of other scripts stay as they are; invalid UTF-8
// passes through unchanged.
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

// White space: U+0009..U+000D, U+0020, U+0085,
// U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
bool IsWhiteSpace(char32_t c);
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

}  // namespace tindrel::core
