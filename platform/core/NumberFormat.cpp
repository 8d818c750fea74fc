#include "platform/core/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/core/Exceptions.h"

namespace tindrel::core {

namespace {

// Digits go out in runs between separators, not one by one.
void AppendGrouped(std::string& out, std::string_view digits, std::string_view separator) {
    size_t first = digits.size() % 3;
    if (first == 0) first = std::min<size_t>(3, digits.size());
    out.append(digits.substr(0, first));
    for (size_t i = first; i < digits.size(); i += 3) {
        out += separator;
        out.append(digits.substr(i, 3));
    }
}

}  // namespace

std::string GroupDigits(std::string_view digits, std::string_view separator) {
    std::string out;
    if (!digits.empty() && digits.front() == '-') {
        out += '-';
        digits.remove_prefix(1);
    }
    out.reserve(out.size() + digits.size() + (digits.size() / 3) * separator.size());
    AppendGrouped(out, digits, separator);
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
// Fixed notation of a large double needs up to 309 digits before the point.
constexpr size_t FixedWholeRoom = 400;
// A scratch buffer grown past this by an unusual format is given back after the call.
constexpr size_t ScratchKept = 4096;

[[noreturn]] void InvalidSpecifier() { throw FormatException("Format specifier was invalid."); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The digits of floating values and the zero decimals of integers are written
// here; kept per thread, so formatting allocates nothing once it has grown.
class Scratch {
public:
    Scratch() : _text(Buffer()) {}
    ~Scratch() {
        if (_text.capacity() > ScratchKept) std::string().swap(_text);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::string& Text() { return _text; }

private:
    static std::string& Buffer() {
        thread_local std::string buffer;
        return buffer;
    }
    std::string& _text;
};

// A number split into its sign and its decimal digits, already rounded to what
// is shown. The views point into the value's own text or the scratch buffer.
struct Digits {
    bool Negative = false;
    std::string_view Integer;   // no leading zeros; empty for a zero whole part
    std::string_view Fraction;  // exactly the decimals asked for
};

bool AllZero(const Digits& d) {
    for (char c : d.Integer)
        if (c != '0') return false;
    for (char c : d.Fraction)
        if (c != '0') return false;
    return true;
}

std::string_view StripLeadingZeros(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && s[i] == '0') ++i;
    return s.substr(i);
}

// Integer digits with `decimals` zero decimals.
Digits FromInteger(bool negative, std::string_view magnitude, int decimals, std::string& scratch) {
    Digits d;
    d.Negative = negative;
    d.Integer = StripLeadingZeros(magnitude);
    scratch.assign(static_cast<size_t>(decimals), '0');
    d.Fraction = scratch;
    return d;
}

// The exact binary value rounded to `decimals` decimals (halves to even).
template <typename T>
Digits FromFloating(T value, int decimals, std::string& scratch) {
    scratch.resize(FixedWholeRoom + static_cast<size_t>(decimals));
    auto result = std::to_chars(scratch.data(), scratch.data() + scratch.size(), value, std::chars_format::fixed,
                                decimals);
    scratch.resize(static_cast<size_t>(result.ptr - scratch.data()));
    Digits d;
    std::string_view view = scratch;
    if (!view.empty() && view.front() == '-') {
        d.Negative = true;
        view.remove_prefix(1);
    }
    size_t point = view.find('.');
    d.Integer = StripLeadingZeros(view.substr(0, point));
    if (point != std::string_view::npos) d.Fraction = view.substr(point + 1);
    return d;
}

void AppendSign(std::string& out, const Digits& d) {
    if (d.Negative && !AllZero(d)) out += '-';
}

void AppendFixed(std::string& out, const Digits& d, bool grouped, const Culture& culture) {
    const std::string_view whole = d.Integer.empty() ? std::string_view("0") : d.Integer;
    AppendSign(out, d);
    if (grouped)
        AppendGrouped(out, whole, culture.GroupSeparator);
    else
        out += whole;
    if (!d.Fraction.empty()) {
        out += culture.DecimalSeparator;
        out += d.Fraction;
    }
}

void AppendExponent(std::string& out, int exponent, char letter) {
    out += letter;
    out += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out += '0';
    char digits[8];
    auto result = std::to_chars(digits, digits + sizeof digits, magnitude);
    out.append(digits, result.ptr);
}

// General form of a floating value with `significant` digits, laid out as the
// platform does: positional while the point falls within the digits, else E notation.
template <typename T>
void AppendGeneralFloating(std::string& out, T value, int significant, char exponentLetter, const Culture& culture) {
    if (value == 0) {
        out += '0';
        return;
    }
    char text[64];
    auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, significant - 1);
    std::string_view view(text, static_cast<size_t>(written.ptr - text));
    bool negative = false;
    if (view.front() == '-') {
        negative = true;
        view.remove_prefix(1);
    }
    size_t e = view.find('e');
    char digits[32];
    size_t count = 0;
    for (char c : view.substr(0, e))
        if (c != '.') digits[count++] = c;
    std::string_view exponentText = view.substr(e + 1);
    if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    while (count > 1 && digits[count - 1] == '0') --count;
    const std::string_view mantissa(digits, count);

    if (negative) out += '-';
    int scale = exponent + 1;  // digits before the point
    if (scale > significant || scale < -3) {
        out += mantissa[0];
        if (mantissa.size() > 1) {
            out += culture.DecimalSeparator;
            out += mantissa.substr(1);
        }
        AppendExponent(out, exponent, exponentLetter);
    } else if (scale <= 0) {
        out += '0';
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
    if (!rest.empty()) {
        spec.Precision = 0;
        for (char c : rest) spec.Precision = spec.Precision * 10 + (c - '0');
    }
    if (spec.Precision > MaxPrecision) InvalidSpecifier();
    return spec;
}

// ---- custom formats -------------------------------------------------------

enum class TokenKind { Zero, Hash, Point, Literal };

struct CustomFormat {
    int IntegerPlaceholders = 0;
    int FirstIntegerZero = -1;  // index among integer placeholders
    int FractionPlaceholders = 0;
    int LastFractionZero = -1;  // index among fraction placeholders
    bool Grouping = false;
};

// Reads a custom format, handing each of its parts to `onToken` (with the text
// of a literal) in order, and returns its shape. Laying a number out reads the
// format a second time, so nothing of it is stored.
template <typename OnToken>
CustomFormat ReadCustom(std::string_view format, OnToken&& onToken) {
    CustomFormat f;
    bool afterPoint = false;
    bool pendingComma = false;  // a ',' seen after a placeholder, not yet followed by one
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
                onToken(c == '0' ? TokenKind::Zero : TokenKind::Hash, std::string_view{});
                break;
            case '.':
                if (afterPoint) break;  // only the first point counts
                if (pendingComma) InvalidSpecifier();  // "0,." scales by 1000: not supported
                afterPoint = true;
                onToken(TokenKind::Point, std::string_view{});
                break;
            case ',':
                if (!afterPoint && f.IntegerPlaceholders > 0) pendingComma = true;
                break;
            case '\\':
                if (i + 1 < format.size()) {
                    ++i;
                    onToken(TokenKind::Literal, format.substr(i, 1));
                }
                break;
            case '\'':
            case '"': {
                size_t end = format.find(c, i + 1);
                if (end == std::string_view::npos) InvalidSpecifier();
                onToken(TokenKind::Literal, format.substr(i + 1, end - i - 1));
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
                onToken(TokenKind::Literal, format.substr(i, 1));
                break;
            default:
                if (static_cast<unsigned char>(c) == 0xE2 && format.substr(i, 3) == "\u2030") InvalidSpecifier();
                onToken(TokenKind::Literal, format.substr(i, 1));
        }
    }
    if (pendingComma) InvalidSpecifier();  // trailing ',' scales by 1000: not supported
    return f;
}

void AppendCustom(std::string& out, std::string_view format, const CustomFormat& f, const Digits& number,
                  const Culture& culture) {
    // Whole part: right-aligned onto the placeholders, zero-padded to the
    // mandatory ones; the first placeholder takes any overflow.
    const int mandatory = f.FirstIntegerZero < 0 ? 0 : f.IntegerPlaceholders - f.FirstIntegerZero;
    const std::string_view given = number.Integer;
    const int padding = std::max(mandatory - static_cast<int>(given.size()), 0);
    const int length = padding + static_cast<int>(given.size());
    // Fraction: optional trailing zeros dropped down to the last '0' placeholder.
    std::string_view fraction = number.Fraction;
    const size_t keep = static_cast<size_t>(f.LastFractionZero + 1);
    while (fraction.size() > keep && fraction.back() == '0') fraction.remove_suffix(1);

    if (number.Negative && !AllZero(number)) out += '-';
    int integerIndex = 0;
    int fractionIndex = 0;
    bool afterPoint = false;
    // Whole digits [from, to): padding zeros first, then the number's own; with
    // grouping, a separator before each digit that has a multiple of three
    // digits after it. Written through a pointer into room made beforehand.
    const std::string_view separator = culture.GroupSeparator;
    auto emitWhole = [&](int from, int to) {
        from = std::max(from, 0);
        if (from >= to) return;
        const size_t digits = static_cast<size_t>(to - from);
        const size_t separators = f.Grouping ? digits / 3 + 1 : 0;
        const size_t base = out.size();
        out.resize(base + digits + separators * separator.size());
        char* at = out.data() + base;
        auto copy = [&](int a, int b) {
            if (a < padding) {
                const int zeros = std::min(b, padding) - a;
                std::memset(at, '0', static_cast<size_t>(zeros));
                at += zeros;
                a = padding;
            }
            if (a < b) {
                std::memcpy(at, given.data() + (a - padding), static_cast<size_t>(b - a));
                at += b - a;
            }
        };
        if (!f.Grouping) {
            copy(from, to);
        } else {
            int run = (length - from) % 3 == 0 ? 3 : (length - from) % 3;
            bool separate = from > 0 && run == 3;
            while (from < to) {
                if (separate) {
                    std::memcpy(at, separator.data(), separator.size());
                    at += separator.size();
                }
                const int end = std::min(to, from + run);
                copy(from, end);
                from = end;
                run = 3;
                separate = true;
            }
        }
        out.resize(static_cast<size_t>(at - out.data()));
    };
    ReadCustom(format, [&](TokenKind kind, std::string_view literal) {
        switch (kind) {
            case TokenKind::Zero:
            case TokenKind::Hash:
                if (afterPoint) {
                    if (fractionIndex < static_cast<int>(fraction.size()))
                        out += fraction[static_cast<size_t>(fractionIndex)];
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
                out += literal;
                break;
        }
    });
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

    Digits Rounded(int decimals, std::string& scratch) const {
        if (!IsFloating) return FromInteger(Negative, Magnitude, decimals, scratch);
        return Double ? FromFloating(*Double, decimals, scratch) : FromFloating(*Float, decimals, scratch);
    }
};

// Every refusal comes before the first character is written, so a failed
// call leaves `out` as it was.
void AppendSource(std::string& out, const Source& source, std::string_view format, const Culture& culture) {
    if (source.IsFloating) {
        double probe = source.Double ? *source.Double : static_cast<double>(*source.Float);
        if (std::isnan(probe)) {
            out += "NaN";
            return;
        }
        if (std::isinf(probe)) {
            out += probe > 0 ? "Infinity" : "-Infinity";
            return;
        }
    }
    Scratch scratch;
    // An integer padded with zeros to at least `width` digits.
    auto appendPadded = [&](size_t width) {
        const Digits d = source.Rounded(0, scratch.Text());
        const std::string_view whole = d.Integer.empty() ? std::string_view("0") : d.Integer;
        AppendSign(out, d);
        if (whole.size() < width) out.append(width - whole.size(), '0');
        out += whole;
    };
    // The countdowns' "00": the custom form of zeros alone lays an integer out
    // as "D" with that many digits does.
    if (!source.IsFloating && !format.empty() && format.find_first_not_of('0') == std::string_view::npos) {
        appendPadded(format.size());
        return;
    }
    if (auto spec = ParseStandard(format)) {
        const int decimals = spec->Precision < 0 ? culture.NumberDecimalDigits : spec->Precision;
        switch (spec->Letter) {
            case 'D': {
                if (source.IsFloating) InvalidSpecifier();
                appendPadded(static_cast<size_t>(std::max(spec->Precision, 0)));
                return;
            }
            case 'F':
                AppendFixed(out, source.Rounded(decimals, scratch.Text()), false, culture);
                return;
            case 'N':
                AppendFixed(out, source.Rounded(decimals, scratch.Text()), true, culture);
                return;
            case 'R':
                if (!source.IsFloating) InvalidSpecifier();
                [[fallthrough]];
            case 'G': {
                if (spec->Precision > 0) InvalidSpecifier();  // only the default precision is supported
                if (!source.IsFloating) {
                    AppendFixed(out, source.Rounded(0, scratch.Text()), false, culture);
                    return;
                }
                const char e = spec->Lower ? 'e' : 'E';
                if (source.Double)
                    AppendGeneralFloating(out, *source.Double, DoubleGeneralDigits, e, culture);
                else
                    AppendGeneralFloating(out, *source.Float, FloatGeneralDigits, e, culture);
                return;
            }
            default:
                InvalidSpecifier();
        }
    }
    const CustomFormat custom = ReadCustom(format, [](TokenKind, std::string_view) {});
    AppendCustom(out, format, custom, source.Rounded(custom.FractionPlaceholders, scratch.Text()), culture);
}

// The decimal digits of an unsigned value, in `buffer`.
std::string_view DecimalText(uint64_t value, char (&buffer)[24]) {
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, static_cast<size_t>(result.ptr - buffer)};
}

template <typename Append>
std::string ToText(Append&& append) {
    std::string out;
    append(out);
    return out;
}

}  // namespace

void AppendInt64(std::string& out, int64_t value, std::string_view format, const Culture& culture) {
    // The magnitude of INT64_MIN does not fit an int64_t; go through uint64_t.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char buffer[24];
    Source source;
    source.Negative = value < 0;
    source.Magnitude = DecimalText(magnitude, buffer);
    AppendSource(out, source, format, culture);
}

void AppendUInt64(std::string& out, uint64_t value, std::string_view format, const Culture& culture) {
    char buffer[24];
    Source source;
    source.Magnitude = DecimalText(value, buffer);
    AppendSource(out, source, format, culture);
}

void AppendDecimalDigits(std::string& out, std::string_view digits, std::string_view format, const Culture& culture) {
    if (!IsDecimalDigits(digits)) throw ArgumentException("Not a decimal integer text", "digits");
    Source source;
    source.Negative = digits.front() == '-';
    source.Magnitude = source.Negative ? digits.substr(1) : digits;
    AppendSource(out, source, format, culture);
}

void AppendDouble(std::string& out, double value, std::string_view format, const Culture& culture) {
    Source source;
    source.IsFloating = true;
    source.Double = value;
    AppendSource(out, source, format, culture);
}

void AppendFloat(std::string& out, float value, std::string_view format, const Culture& culture) {
    Source source;
    source.IsFloating = true;
    source.Float = value;
    AppendSource(out, source, format, culture);
}

std::string FormatInt64(int64_t value, std::string_view format, const Culture& culture) {
    return ToText([&](std::string& out) { AppendInt64(out, value, format, culture); });
}

std::string FormatUInt64(uint64_t value, std::string_view format, const Culture& culture) {
    return ToText([&](std::string& out) { AppendUInt64(out, value, format, culture); });
}

std::string FormatDecimalDigits(std::string_view digits, std::string_view format, const Culture& culture) {
    return ToText([&](std::string& out) { AppendDecimalDigits(out, digits, format, culture); });
}

std::string FormatDouble(double value, std::string_view format, const Culture& culture) {
    return ToText([&](std::string& out) { AppendDouble(out, value, format, culture); });
}

std::string FormatFloat(float value, std::string_view format, const Culture& culture) {
    return ToText([&](std::string& out) { AppendFloat(out, value, format, culture); });
}

}  // namespace tindrel::core
