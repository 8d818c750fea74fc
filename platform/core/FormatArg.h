#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Culture.h"

namespace tindrel::core {

// One value handed to the composite formatter. Numbers honour the placeholder's
// format ("{0:N0}"); texts and booleans ignore it.
class FormatArg {
public:
    enum class Kind { Int64, UInt64, Float, Double, Bool, Text, DecimalDigits };

    template <std::signed_integral T>
        requires(!std::same_as<T, char>)
    FormatArg(T value) : _kind(Kind::Int64), _value(static_cast<int64_t>(value)) {}
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value) : _kind(Kind::UInt64), _value(static_cast<uint64_t>(value)) {}
    FormatArg(bool value) : _kind(Kind::Bool), _value(value) {}
    FormatArg(char value) : _kind(Kind::Text), _value(std::string(1, value)) {}
    FormatArg(float value) : _kind(Kind::Float), _value(value) {}
    FormatArg(double value) : _kind(Kind::Double), _value(value) {}
    FormatArg(const char* text) : _kind(Kind::Text), _value(std::string(text ? text : "")) {}
    FormatArg(std::string text) : _kind(Kind::Text), _value(std::move(text)) {}
    FormatArg(std::string_view text) : _kind(Kind::Text), _value(std::string(text)) {}

    // An integer of any size given as its decimal text ("-12345678901234567890");
    // numeric formats apply to it. Fails with ArgumentException on other text.
    static FormatArg Integer(std::string decimalDigits);

    Kind GetKind() const { return _kind; }

    // The value written with `format` ("" for the default text). A format that does
    // not apply to the value fails with FormatException.
    std::string ToString(std::string_view format = {}, const Culture& culture = Culture::Invariant()) const;

private:
    struct DigitsTag {};
    FormatArg(DigitsTag, std::string digits) : _kind(Kind::DecimalDigits), _value(std::move(digits)) {}

    Kind _kind;
    std::variant<int64_t, uint64_t, float, double, bool, std::string> _value;
};

}  // namespace tindrel::core
