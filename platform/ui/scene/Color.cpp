/*
 * Converts colours between hash-prefixed hex text and float channels. Both ways go through whole
 * bytes, so a parsed colour prints back with the same digits in upper case, its alpha always
 * written out.
 */
#include "platform/ui/scene/Color.h"

#include <algorithm>
#include <cmath>

namespace tindrel::ui {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Clamping comes first so that ToHex can index its digits: 1.5 gives 255, and 0.5 gives 127.5,
// which rounds to 128.
int Byte(float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    // In "#FF8000", i = 2 reads '8' and '0' into bytes[1] as 8 * 16 + 0 = 128.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = HexDigit(text[i + 1]);
        const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Color::ToHex() const {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (float channel : {r, g, b, a}) {
        const int value = Byte(channel);
        text += Digits[value / 16];
        text += Digits[value % 16];
    }
    return text;
}

}  // namespace tindrel::ui
