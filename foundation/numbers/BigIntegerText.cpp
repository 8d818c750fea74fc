#include "foundation/numbers/BigIntegerText.h"

#include "platform/core/Exceptions.h"

namespace tindrel {

namespace {

// The white space number parsing skips: tab to carriage return, and space.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool TryParseBigInteger(std::string_view text, mpz_class& result) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);

    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    for (char c : text) {
        if (!IsDigit(c)) return false;
    }

    // mpz_set_str needs a terminated buffer holding only the digits checked above.
    const std::string digits(text);
    mpz_class value;
    if (mpz_set_str(value.get_mpz_t(), digits.c_str(), 10) != 0) return false;
    if (negative) mpz_neg(value.get_mpz_t(), value.get_mpz_t());
    result = std::move(value);
    return true;
}

mpz_class ParseBigInteger(std::string_view text) {
    mpz_class value;
    if (!TryParseBigInteger(text, value)) throw core::FormatException();
    return value;
}

std::string ToDecimalString(const mpz_class& value) { return value.get_str(10); }

}  // namespace tindrel
