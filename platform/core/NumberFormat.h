#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Culture.h"

namespace tindrel::core {

// Inserts `separator` between groups of three digits, counting from the right:
// ("1234567", ",") -> "1,234,567". A leading '-' is kept outside the groups.
std::string GroupDigits(std::string_view digits, std::string_view separator);

// Numbers to text with numeric format strings.
//
// Standard forms: "" and "G" (general), "D<n>" (integers only: at least n digits),
// "F<n>" (n decimals), "N<n>" (n decimals with group separators), "R" (floating
// values only: as "G"). A missing n for F and N is the culture's NumberDecimalDigits.
// Custom forms: '0' (digit or zero), '#' (digit if any), '.' (decimal separator),
// ',' between digit placeholders (group separators), '\' escapes, quoted literals;
// other characters are copied. "{0:#,#}" of 0 is therefore the empty text.
//
// General text of floating values keeps 7 significant digits for float and 15 for
// double (switching to "E+XX" notation beyond them or below 1E-05), so 0.15f * 100
// shows as 15 rather than 15.000001. Rounding happens once, on the exact binary
// value, to the digits shown, halves to even: 2.5 with "F0" gives 2, 0.125 with
// "F2" gives 0.12. A minus sign is shown only when some shown digit is not zero.
//
// A format these rules do not cover (an unknown letter, a precision above 99, the
// '%', ';', exponent and scaling forms) fails with FormatException.
std::string FormatInt64(int64_t value, std::string_view format, const Culture& culture = Culture::Invariant());
std::string FormatUInt64(uint64_t value, std::string_view format, const Culture& culture = Culture::Invariant());
std::string FormatDouble(double value, std::string_view format, const Culture& culture = Culture::Invariant());
std::string FormatFloat(float value, std::string_view format, const Culture& culture = Culture::Invariant());
// An integer of any size already written as decimal text ("-123", "98765432109876543210"),
// as callers holding arbitrary-size amounts render them. Anything else is an ArgumentException.
std::string FormatDecimalDigits(std::string_view digits, std::string_view format,
                                const Culture& culture = Culture::Invariant());

// The same texts appended to `out`. A refused format throws before anything is
// written, so `out` is left as it was. Allocation-free once `out` has room.
void AppendInt64(std::string& out, int64_t value, std::string_view format, const Culture& culture = Culture::Invariant());
void AppendUInt64(std::string& out, uint64_t value, std::string_view format,
                  const Culture& culture = Culture::Invariant());
void AppendDouble(std::string& out, double value, std::string_view format, const Culture& culture = Culture::Invariant());
void AppendFloat(std::string& out, float value, std::string_view format, const Culture& culture = Culture::Invariant());
void AppendDecimalDigits(std::string& out, std::string_view digits, std::string_view format,
                         const Culture& culture = Culture::Invariant());

// True when `text` is an optional '-' followed by one or more decimal digits.
bool IsDecimalDigits(std::string_view text);

}  // namespace tindrel::core
