#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Culture.h"

namespace tindrel::core {

class FormatArgView;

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
    friend class FormatArgView;
    struct DigitsTag {};
    FormatArg(DigitsTag, std::string digits) : _kind(Kind::DecimalDigits), _value(std::move(digits)) {}

    Kind _kind;
    std::variant<int64_t, uint64_t, float, double, bool, std::string> _value;
};

// An argument as the formatter reads it, borrowing its text from the caller:
// made for the one call it is passed to (`Format("{0} ({1})", {message, code})`),
// so no text is copied; it must not outlive what it was made from.
class FormatArgView {
public:
    template <std::signed_integral T>
        requires(!std::same_as<T, char>)
    FormatArgView(T value) : _kind(Kind::Int64), _int(static_cast<int64_t>(value)) {}
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArgView(T value) : _kind(Kind::UInt64), _uint(static_cast<uint64_t>(value)) {}
    FormatArgView(bool value) : _kind(Kind::Bool), _bool(value) {}
    FormatArgView(char value) : _kind(Kind::Char), _char(value) {}
    FormatArgView(float value) : _kind(Kind::Float), _float(value) {}
    FormatArgView(double value) : _kind(Kind::Double), _double(value) {}
    FormatArgView(const char* text) : _kind(Kind::Text), _text(text ? text : "") {}
    FormatArgView(std::string_view text) : _kind(Kind::Text), _text(text) {}
    FormatArgView(const std::string& text) : _kind(Kind::Text), _text(text) {}
    FormatArgView(const FormatArg& arg);

    // Appends the value written with `format` to `out`; a format that does not
    // apply fails with FormatException before anything is written.
    void AppendTo(std::string& out, std::string_view format, const Culture& culture) const;

private:
    enum class Kind { Int64, UInt64, Float, Double, Bool, Char, Text, DecimalDigits };
    Kind _kind;
    union {
        int64_t _int = 0;
        uint64_t _uint;
        float _float;
        double _double;
        bool _bool;
        char _char;
    };
    std::string_view _text;
};

}  // namespace tindrel::core
