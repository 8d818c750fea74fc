/*
 * Converts bytes to percent escapes and back, one pass each way. The encoder writes a blank as %20
 * and a plus as %2B, so the decoder's reading of a bare plus as a blank does not disturb a round
 * trip.
 */
#include "platform/core/PercentEncoding.h"

#include "platform/core/Exceptions.h"

namespace tindrel::core {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // Where char is signed, a byte such as 0xC3 would be negative and c >> 4 would index
        // outside Hex.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 15];
        }
    }
    return out;
}

std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // An escape cut short by the end of the text, such as "%4", gets -1 here and is
            // refused below.
            const int high = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
            if (high < 0 || low < 0)
                throw FormatException("[PercentEncoding] Bad escape at position " + std::to_string(i));
            out += static_cast<char>(high * 16 + low);
            // Skips both digits, so a decoded byte is not read again: "%2B" gives 2 * 16 + 11 =
            // 43, a plus that stays.
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace tindrel::core
