#include "platform/core/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/Exceptions.h"

namespace tindrel::core {

std::string GroupDigits(std::string_view digits, std::string_view separator) {
    std::string out;
    if (!digits.empty() && digits.front() == '-') {
        out += '-';
        digits.remove_prefix(1);
    }
    out.reserve(out.size() + digits.size() + (digits.size() / 3) * separator.size());
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

bool IsDecimalDigits(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

namespace {

constexpr int MaxPrecision = 99;
constexpr int FloatGeneralDigits = 7;
constexpr int DoubleGeneralDigits = 15;

[[noreturn]] void InvalidSpecifier() { throw FormatException("Format specifier was invalid."); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A number split into its sign and its decimal digits, already rounded to what is shown.
struct Digits {
    bool Negative = false;
    std::string Integer;   // no leading zeros; empty for a zero whole part
    std::string Fraction;  // exactly the decimals asked for
};

bool AllZero(const Digits& d) {
    for (char c : d.Integer)
        if (c != '0') return false;
    for (char c : d.Fraction)
        if (c != '0') return false;
    return true;
}

std::string StripLeadingZeros(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && s[i] == '0') ++i;
    return std::string(s.substr(i));
}

// Integer digits with `decimals` zero decimals.
Digits FromInteger(bool negative, std::string_view magnitude, int decimals) {
    Digits d;
    d.Negative = negative;
    d.Integer = StripLeadingZeros(magnitude);
    d.Fraction.assign(static_cast<size_t>(decimals), '0');
    return d;
}

template <typename T>
std::string ToChars(T value, std::chars_format fmt, int precision) {
    // Fixed notation of a large double needs up to 309 digits before the point.
    std::string buffer(static_cast<size_t>(400 + precision), '\0');
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, fmt, precision);
    buffer.resize(static_cast<size_t>(result.ptr - buffer.data()));
    return buffer;
}

// The exact binary value rounded to `decimals` decimals (halves to even).
template <typename T>
Digits FromFloating(T value, int decimals) {
    std::string text = ToChars(value, std::chars_format::fixed, decimals);
    Digits d;
    std::string_view view = text;
    if (!view.empty() && view.front() == '-') {
        d.Negative = true;
        view.remove_prefix(1);
    }
    size_t point = view.find('.');
    d.Integer = StripLeadingZeros(view.substr(0, point));
    if (point != std::string_view::npos) d.Fraction = std::string(view.substr(point + 1));
    return d;
}

std::string Sign(const Digits& d) { return d.Negative && !AllZero(d) ? "-" : ""; }

std::string FixedText(const Digits& d, bool grouped, const Culture& culture) {
    std::string whole = d.Integer.empty() ? "0" : d.Integer;
    std::string out = Sign(d);
    out += grouped ? GroupDigits(whole, culture.GroupSeparator) : whole;
    if (!d.Fraction.empty()) {
        out += culture.DecimalSeparator;
        out += d.Fraction;
    }
    return out;
}

std::string ExponentText(int exponent, char letter) {
    std::string out(1, letter);
    out += exponent < 0 ? '-' : '+';
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (digits.size() < 2) out += '0';
    out += digits;
    return out;
}

// General form of a floating value with `significant` digits, laid out as the
// platform does: positional while the point falls within the digits, else E notation.
template <typename T>
std::string GeneralFloating(T value, int significant, char exponentLetter, const Culture& culture) {
    if (value == 0) return "0";
    std::string text = ToChars(value, std::chars_format::scientific, significant - 1);
    std::string_view view = text;
    bool negative = false;
    if (view.front() == '-') {
        negative = true;
        view.remove_prefix(1);
    }
    size_t e = view.find('e');
    std::string mantissa;
    for (char c : view.substr(0, e))
        if (c != '.') mantissa += c;
    int exponent = std::stoi(std::string(view.substr(e + 1)));
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

    std::string out = negative ? "-" : "";
    int scale = exponent + 1;  // digits before the point
    if (scale > significant || scale < -3) {
        out += mantissa[0];
        if (mantissa.size() > 1) {
            out += culture.DecimalSeparator;
            out += mantissa.substr(1);
        }
        out += ExponentText(exponent, exponentLetter);
    } else if (scale <= 0) {
        out += "0";
        out += culture.DecimalSeparator;
        out.append(static_cast<size_t>(-scale), '0');
        out += mantissa;
    } else if (static_cast<size_t>(scale) >= mantissa.size()) {
        out += mantissa;
        out.append(static_cast<size_t>(scale) - mantissa.size(), '0');
    } else {
        out += mantissa.substr(0, static_cast<size_t>(scale));
        out += culture.DecimalSeparator;
        out += mantissa.substr(static_cast<size_t>(scale));
    }
    return out;
}

struct StandardSpec {
    char Letter = 'G';  // upper case
    bool Lower = false;
    int Precision = -1;  // -1: none given
};

// A letter followed by at most two digits is a standard format; anything else is custom.
std::optional<StandardSpec> ParseStandard(std::string_view format) {
    if (format.empty()) return StandardSpec{};
    if (!IsLetter(format[0])) return std::nullopt;
    std::string_view rest = format.substr(1);
    for (char c : rest)
        if (!IsDigit(c)) return std::nullopt;
    if (rest.size() > 2) InvalidSpecifier();
    StandardSpec spec;
    spec.Lower = format[0] >= 'a';
    spec.Letter = static_cast<char>(spec.Lower ? format[0] - 'a' + 'A' : format[0]);
    if (!rest.empty()) spec.Precision = std::stoi(std::string(rest));
    if (spec.Precision > MaxPrecision) InvalidSpecifier();
    return spec;
}

// ---- custom formats -------------------------------------------------------

enum class TokenKind { Zero, Hash, Point, Literal };

struct Token {
    TokenKind Kind;
    std::string Text;  // for literals
};

struct CustomFormat {
    std::vector<Token> Tokens;
    int IntegerPlaceholders = 0;
    int FirstIntegerZero = -1;  // index among integer placeholders
    int FractionPlaceholders = 0;
    int LastFractionZero = -1;  // index among fraction placeholders
    bool Grouping = false;
};

CustomFormat ParseCustom(std::string_view format) {
    CustomFormat f;
    bool afterPoint = false;
    bool pendingComma = false;  // a ',' seen after a placeholder, not yet followed by one
    auto addLiteral = [&](std::string text) {
        if (!f.Tokens.empty() && f.Tokens.back().Kind == TokenKind::Literal)
            f.Tokens.back().Text += text;
        else
            f.Tokens.push_back({TokenKind::Literal, std::move(text)});
    };
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        switch (c) {
            case '0':
            case '#':
                if (afterPoint) {
                    if (c == '0') f.LastFractionZero = f.FractionPlaceholders;
                    ++f.FractionPlaceholders;
                } else {
                    if (pendingComma) f.Grouping = true;
                    pendingComma = false;
                    if (c == '0' && f.FirstIntegerZero < 0) f.FirstIntegerZero = f.IntegerPlaceholders;
                    ++f.IntegerPlaceholders;
                }
                f.Tokens.push_back({c == '0' ? TokenKind::Zero : TokenKind::Hash, {}});
                break;
            case '.':
                if (afterPoint) break;  // only the first point counts
                if (pendingComma) InvalidSpecifier();  // "0,." scales by 1000: not supported
                afterPoint = true;
                f.Tokens.push_back({TokenKind::Point, {}});
                break;
            case ',':
                if (!afterPoint && f.IntegerPlaceholders > 0) pendingComma = true;
                break;
            case '\\':
                if (i + 1 < format.size()) addLiteral(std::string(1, format[++i]));
                break;
            case '\'':
            case '"': {
                size_t end = format.find(c, i + 1);
                if (end == std::string_view::npos) InvalidSpecifier();
                addLiteral(std::string(format.substr(i + 1, end - i - 1)));
                i = end;
                break;
            }
            case '%':
            case ';':
                InvalidSpecifier();
            case 'E':
            case 'e':
                if (i + 1 < format.size() &&
                    (format[i + 1] == '+' || format[i + 1] == '-' || format[i + 1] == '0'))
                    InvalidSpecifier();
                addLiteral(std::string(1, c));
                break;
            default:
                if (static_cast<unsigned char>(c) == 0xE2 && format.substr(i, 3) == "\u2030") InvalidSpecifier();
                addLiteral(std::string(1, c));
        }
    }
    if (pendingComma) InvalidSpecifier();  // trailing ',' scales by 1000: not supported
    return f;
}

std::string LayoutCustom(const CustomFormat& f, const Digits& number, const Culture& culture) {
    // Whole part: right-aligned onto the placeholders; the first one takes any overflow.
    int mandatory = f.FirstIntegerZero < 0 ? 0 : f.IntegerPlaceholders - f.FirstIntegerZero;
    std::string whole = number.Integer;
    if (static_cast<int>(whole.size()) < mandatory) whole.insert(0, static_cast<size_t>(mandatory) - whole.size(), '0');
    const int length = static_cast<int>(whole.size());

    // Fraction: optional trailing zeros dropped down to the last '0' placeholder.
    std::string fraction = number.Fraction;
    size_t keep = static_cast<size_t>(f.LastFractionZero + 1);
    while (fraction.size() > keep && fraction.back() == '0') fraction.pop_back();

    std::string out;
    if (number.Negative && !AllZero(number)) out += '-';
    int integerIndex = 0;
    int fractionIndex = 0;
    bool afterPoint = false;
    auto emitWhole = [&](int from, int to) {
        for (int i = std::max(from, 0); i < to; ++i) {
            if (f.Grouping && i > 0 && (length - i) % 3 == 0) out += culture.GroupSeparator;
            out += whole[static_cast<size_t>(i)];
        }
    };
    for (const Token& token : f.Tokens) {
        switch (token.Kind) {
            case TokenKind::Zero:
            case TokenKind::Hash:
                if (afterPoint) {
                    if (fractionIndex < static_cast<int>(fraction.size())) out += fraction[static_cast<size_t>(fractionIndex)];
                    ++fractionIndex;
                } else {
                    int offset = length - f.IntegerPlaceholders;  // digit index of this placeholder
                    int from = integerIndex == 0 ? 0 : offset + integerIndex;
                    emitWhole(from, offset + integerIndex + 1);
                    ++integerIndex;
                }
                break;
            case TokenKind::Point:
                afterPoint = true;
                if (!fraction.empty()) out += culture.DecimalSeparator;
                break;
            case TokenKind::Literal:
                out += token.Text;
                break;
        }
    }
    return out;
}

// ---- dispatch ---------------------------------------------------------------

// What an integer or floating value offers to the shared layout code.
struct Source {
    bool IsFloating = false;
    // Integer sources.
    bool Negative = false;
    std::string_view Magnitude;
    // Floating sources.
    std::optional<double> Double;
    std::optional<float> Float;

    Digits Rounded(int decimals) const {
        if (!IsFloating) return FromInteger(Negative, Magnitude, decimals);
        return Double ? FromFloating(*Double, decimals) : FromFloating(*Float, decimals);
    }
};

std::string FormatSource(const Source& source, std::string_view format, const Culture& culture) {
    if (source.IsFloating) {
        double probe = source.Double ? *source.Double : static_cast<double>(*source.Float);
        if (std::isnan(probe)) return "NaN";
        if (std::isinf(probe)) return probe > 0 ? "Infinity" : "-Infinity";
    }
    if (auto spec = ParseStandard(format)) {
        const int decimals = spec->Precision < 0 ? culture.NumberDecimalDigits : spec->Precision;
        switch (spec->Letter) {
            case 'D': {
                if (source.IsFloating) InvalidSpecifier();
                Digits d = source.Rounded(0);
                std::string whole = d.Integer.empty() ? "0" : d.Integer;
                if (static_cast<int>(whole.size()) < spec->Precision)
                    whole.insert(0, static_cast<size_t>(spec->Precision) - whole.size(), '0');
                return Sign(d) + whole;
            }
            case 'F':
                return FixedText(source.Rounded(decimals), false, culture);
            case 'N':
                return FixedText(source.Rounded(decimals), true, culture);
            case 'R':
                if (!source.IsFloating) InvalidSpecifier();
                [[fallthrough]];
            case 'G': {
                if (spec->Precision > 0) InvalidSpecifier();  // only the default precision is supported
                if (!source.IsFloating) return FixedText(source.Rounded(0), false, culture);
                const char e = spec->Lower ? 'e' : 'E';
                return source.Double ? GeneralFloating(*source.Double, DoubleGeneralDigits, e, culture)
                                     : GeneralFloating(*source.Float, FloatGeneralDigits, e, culture);
            }
            default:
                InvalidSpecifier();
        }
    }
    CustomFormat custom = ParseCustom(format);
    return LayoutCustom(custom, source.Rounded(custom.FractionPlaceholders), culture);
}

}  // namespace

std::string FormatInt64(int64_t value, std::string_view format, const Culture& culture) {
    // The magnitude of INT64_MIN does not fit an int64_t; go through uint64_t.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    Source source;
    source.Negative = value < 0;
    source.Magnitude = digits;
    return FormatSource(source, format, culture);
}

std::string FormatUInt64(uint64_t value, std::string_view format, const Culture& culture) {
    std::string digits = std::to_string(value);
    Source source;
    source.Magnitude = digits;
    return FormatSource(source, format, culture);
}

std::string FormatDecimalDigits(std::string_view digits, std::string_view format, const Culture& culture) {
    if (!IsDecimalDigits(digits)) throw ArgumentException("Not a decimal integer text", "digits");
    Source source;
    source.Negative = digits.front() == '-';
    source.Magnitude = source.Negative ? digits.substr(1) : digits;
    return FormatSource(source, format, culture);
}

std::string FormatDouble(double value, std::string_view format, const Culture& culture) {
    Source source;
    source.IsFloating = true;
    source.Double = value;
    return FormatSource(source, format, culture);
}

std::string FormatFloat(float value, std::string_view format, const Culture& culture) {
    Source source;
    source.IsFloating = true;
    source.Float = value;
    return FormatSource(source, format, culture);
}

}  // namespace tindrel::core
