#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tindrel::ui {

// A colour with channels in 0..1, as widgets tint with it and canvas groups fade it.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    // One byte per channel.
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // "#RRGGBB" or "#RRGGBBAA"; none for any other text.
    static std::optional<Color> Parse(std::string_view text);
    // "#RRGGBBAA", each channel rounded to the nearest byte.
    std::string ToHex() const;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace tindrel::ui
