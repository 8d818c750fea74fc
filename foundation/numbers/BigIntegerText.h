#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

namespace tindrel {

// Integer text as the game's saved data and content tables write it: optional
// white space, an optional '+' or '-', one or more ASCII digits, optional white
// space. mpz_set_str is not used directly because it skips white space between
// digits and refuses a '+'.
bool TryParseBigInteger(std::string_view text, mpz_class& result);

// As above; text that is not an integer fails with core::FormatException.
mpz_class ParseBigInteger(std::string_view text);

// Plain decimal digits, '-' in front of a negative value, no separators.
std::string ToDecimalString(const mpz_class& value);

}  // namespace tindrel
