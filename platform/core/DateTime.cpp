/*
 * Turns tick counts into calendar fields and text, and text back into ticks. The two civil-date
 * functions count days from 1970 while ticks count from year 1, and DaysTo1970 shifts between
 * them. ToString and TryParseExact both walk the tokens that Tokenize makes, so a new field letter
 * needs a case in all three. Values out of range throw, except in TryParseExact, which answers
 * nullopt when the text or the pattern does not fit.
 */
#include "platform/core/DateTime.h"

#include <vector>

#include "platform/core/Exceptions.h"

namespace tindrel::core {

namespace {

constexpr int64_t DaysTo1970 = 719'162;  // days from 0001-01-01 to 1970-01-01

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count to the year before, so a year starts in March and the leap day is
    // its last.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are moved down first; the year within the
    // era then stays in 0..399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // With March as month 0, (153 * month + 2) / 5 is the number of days before it: April gives
    // 155 / 5 = 31, May 308 / 5 = 61.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 Gregorian years have 146,097 days, and 719,468 days lie between 0000-03-01 and
    // 1970-01-01.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int Year, Month, Day;
};

// The inverse of DaysFromCivil, using the same years that start in March and the same 400-year
// eras.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. For the last day of an era, 146096 - 100 + 4
    // - 1 = 145999, which gives year 399 and not 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverts the month formula: day 30 gives 152 / 153 = 0, March, and day 31 gives 157 / 153 =
    // 1, April.
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

// Ticks are never negative here, so the division rounds down; tick 0 becomes day -719,162, which
// is 0001-01-01.
Civil CivilOf(int64_t ticks) { return CivilFromDays(ticks / TicksPerDay - DaysTo1970); }

[[noreturn]] void Unrepresentable() {
    throw ArgumentOutOfRangeException("value", "The added or subtracted value results in an un-representable DateTime.");
}

[[noreturn]] void BadFormat() { throw FormatException("Input string was not in a correct format."); }

// One piece of a date pattern: a field letter with its repeat count, or literal text.
struct Token {
    char Letter = 0;  // 0 for a literal
    int Count = 0;
    std::string Literal;
};

std::vector<Token> Tokenize(std::string_view format, const Culture& culture) {
    // A lone letter names one of the culture's patterns, and other lone letters fail. A lone
    // character that is no letter goes on as a custom pattern.
    if (format.size() == 1) {
        switch (format[0]) {
            case 'd': return Tokenize(culture.ShortDatePattern, culture);
            case 'T': return Tokenize(culture.LongTimePattern, culture);
            case 'G': return Tokenize(culture.GeneralPattern(), culture);
            default:
                if ((format[0] >= 'a' && format[0] <= 'z') || (format[0] >= 'A' && format[0] <= 'Z')) BadFormat();
        }
    }
    std::vector<Token> tokens;
    // Joins neighbouring literals into one token, so "' at '" followed by a blank is matched as a
    // single text.
    auto literal = [&](std::string_view text) {
        if (!tokens.empty() && tokens.back().Letter == 0)
            tokens.back().Literal += text;
        else
            tokens.push_back({0, 0, std::string(text)});
    };
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        switch (c) {
            case 'y': case 'M': case 'd': case 'H': case 'h': case 'm': case 's':
            case 'f': case 'F': case 't': {
                int n = 1;
                while (i + n < format.size() && format[i + n] == c) ++n;
                // Seven fraction digits are the full resolution of a 100 ns tick.
                const int limit = c == 'y' ? 5 : (c == 'f' || c == 'F') ? 7 : 2;
                if (n > limit) BadFormat();  // also month and day names, which need a culture's names
                tokens.push_back({c, n, {}});
                i += static_cast<size_t>(n);
                break;
            }
            case 'g': case 'K': case 'z':
                BadFormat();
            case '/':
                literal(culture.DateSeparator);
                ++i;
                break;
            case ':':
                literal(culture.TimeSeparator);
                ++i;
                break;
            case '\'':
            case '"': {
                // Quoted text runs to the next quote of the same kind; separators, field letters
                // and backslashes inside are copied as they are.
                size_t end = format.find(c, i + 1);
                if (end == std::string_view::npos) BadFormat();
                literal(format.substr(i + 1, end - i - 1));
                i = end + 1;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) BadFormat();
                literal(format.substr(i + 1, 1));
                i += 2;
                break;
            case '%':
                ++i;  // "%d": a one-field custom pattern
                break;
            default:
                literal(format.substr(i, 1));
                ++i;
        }
    }
    return tokens;
}

std::string Padded(int64_t value, int width) {
    std::string digits = std::to_string(value);
    // Pads but never cuts: 7 at width 2 gives "07", 123 stays "123".
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return digits;
}

}  // namespace

int64_t UnixMillisecondsToTicks(int64_t milliseconds) {
    constexpr int64_t MinMs = (DateTime::MinTicks - UnixEpochTicks) / TicksPerMillisecond;
    constexpr int64_t MaxMs = (DateTime::MaxTicks - UnixEpochTicks) / TicksPerMillisecond;
    // Checked before the multiplication, which could otherwise overflow 64 bits.
    if (milliseconds < MinMs || milliseconds > MaxMs) Unrepresentable();
    return milliseconds * TicksPerMillisecond + UnixEpochTicks;
}

int64_t TicksToUnixMilliseconds(int64_t ticks) {
    int64_t since = ticks - UnixEpochTicks;
    int64_t ms = since / TicksPerMillisecond;
    // Division truncates toward zero: one tick before the epoch gives -1 / 10,000 = 0, and this
    // step makes it -1.
    if (since % TicksPerMillisecond < 0) --ms;
    return ms;
}

DateTime::DateTime(int64_t ticks) : _ticks(ticks) {
    if (ticks < MinTicks || ticks > MaxTicks)
        throw ArgumentOutOfRangeException("ticks", "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The month is tested before DaysInMonth is reached, as that throws its own error for a bad
    // month.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        throw ArgumentOutOfRangeException("", "Year, Month, and Day parameters describe an un-representable DateTime.");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ArgumentOutOfRangeException("", "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    if (millisecond < 0 || millisecond > 999) throw ArgumentOutOfRangeException("millisecond");
    const int64_t days = DaysFromCivil(year, month, day) + DaysTo1970;
    _ticks = days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond +
             millisecond * TicksPerMillisecond;
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return DateTime(UnixMillisecondsToTicks(milliseconds));
}

int DateTime::Year() const { return CivilOf(_ticks).Year; }
int DateTime::Month() const { return CivilOf(_ticks).Month; }
int DateTime::Day() const { return CivilOf(_ticks).Day; }

DateTime DateTime::Add(TimeSpan span) const {
    int64_t ticks = 0;
    // The builtin catches a sum that leaves 64 bits, the comparisons one that leaves the calendar;
    // both report the addition, not the constructor's "ticks" argument.
    if (__builtin_add_overflow(_ticks, span.Ticks(), &ticks) || ticks < MinTicks || ticks > MaxTicks)
        Unrepresentable();
    return DateTime(ticks);
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("month", "Month must be between one and twelve.");
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

std::string DateTime::ToString(std::string_view format, const Culture& culture) const {
    const Civil date = CivilOf(_ticks);
    // Always seven digits, so taking the first n cuts and does not round: 1,999,999 ticks print as
    // "1" under "f".
    const std::string fraction = Padded(_ticks % TicksPerSecond, 7);
    std::string out;
    for (const Token& token : Tokenize(format, culture)) {
        const int n = token.Count;
        switch (token.Letter) {
            case 0: out += token.Literal; break;
            // The year 2005 gives "5" for "y", "05" for "yy" and "2005" for "yyyy".
            case 'y': out += n <= 2 ? Padded(date.Year % 100, n) : Padded(date.Year, n); break;
            case 'M': out += Padded(date.Month, n); break;
            case 'd': out += Padded(date.Day, n); break;
            case 'H': out += Padded(Hour(), n); break;
            // Midnight and noon both read 12; 13 reads 1.
            case 'h': out += Padded(Hour() % 12 == 0 ? 12 : Hour() % 12, n); break;
            case 'm': out += Padded(Minute(), n); break;
            case 's': out += Padded(Second(), n); break;
            case 'f': out += fraction.substr(0, static_cast<size_t>(n)); break;
            case 'F': {
                std::string part = fraction.substr(0, static_cast<size_t>(n));
                while (!part.empty() && part.back() == '0') part.pop_back();
                // A zero fraction takes its decimal point with it, so "ss.FFF" reads "05".
                if (part.empty() && !out.empty() && out.back() == '.') out.pop_back();
                out += part;
                break;
            }
            case 't': {
                const std::string& designator = Hour() < 12 ? culture.AMDesignator : culture.PMDesignator;
                out += n == 1 ? designator.substr(0, 1) : designator;
                break;
            }
        }
    }
    return out;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format, const Culture& culture) {
    std::vector<Token> tokens;
    try {
        tokens = Tokenize(format, culture);
    } catch (const FormatException&) {
        return std::nullopt;
    }
    // Fields the pattern lacks keep these values: "08:30" read with "HH:mm" is 0001-01-01 08:30.
    // They are combined only after the loop, since "tt" may stand before the hour and the day's
    // limit depends on month and year.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t fractionTicks = 0;
    int twelveHour = -1;  // set when the pattern reads a 12-hour clock
    int pm = -1;
    size_t pos = 0;

    // Reads between `least` and `most` digits.
    auto digits = [&](int least, int most, int64_t& value) {
        // A failed read leaves pos moved, which is harmless because each caller then gives up. At
        // most seven digits are asked for, so value cannot overflow.
        int n = 0;
        value = 0;
        while (n < most && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++n;
        }
        return n >= least;
    };
    for (const Token& token : tokens) {
        const int n = token.Count;
        int64_t value = 0;
        switch (token.Letter) {
            case 0:
                // pos moves only over matched characters and so never passes the end, where substr
                // would throw; text that is too short just compares unequal.
                if (text.substr(pos, token.Literal.size()) != token.Literal) return std::nullopt;
                pos += token.Literal.size();
                break;
            case 'y':
                // A single "y" takes one or two digits, longer runs exactly their own count.
                if (!digits(n == 1 ? 1 : n, n == 1 ? 2 : n, value)) return std::nullopt;
                // Two-digit years fall in 1950..2049.
                year = static_cast<int>(n <= 2 ? (value < 50 ? 2000 + value : 1900 + value) : value);
                break;
            case 'M': case 'd': case 'H': case 'h': case 'm': case 's':
                if (!digits(n == 1 ? 1 : 2, 2, value)) return std::nullopt;
                switch (token.Letter) {
                    case 'M': month = static_cast<int>(value); break;
                    case 'd': day = static_cast<int>(value); break;
                    case 'H': hour = static_cast<int>(value); break;
                    case 'h': twelveHour = static_cast<int>(value); break;
                    case 'm': minute = static_cast<int>(value); break;
                    case 's': second = static_cast<int>(value); break;
                }
                break;
            case 'f':
            case 'F': {
                const size_t start = pos;
                if (!digits(token.Letter == 'f' ? n : 0, n, value)) return std::nullopt;
                // Scales the digits read to ticks: "25" becomes 2,500,000, a quarter of a second.
                // "F" may read no digits, which leaves 0.
                for (size_t k = pos - start; k < 7; ++k) value *= 10;
                fractionTicks = value;
                break;
            }
            case 't': {
                const std::string am = n == 1 ? culture.AMDesignator.substr(0, 1) : culture.AMDesignator;
                const std::string pmText = n == 1 ? culture.PMDesignator.substr(0, 1) : culture.PMDesignator;
                if (!am.empty() && text.substr(pos, am.size()) == am) {
                    pm = 0;
                    pos += am.size();
                } else if (!pmText.empty() && text.substr(pos, pmText.size()) == pmText) {
                    pm = 1;
                    pos += pmText.size();
                } else {
                    return std::nullopt;
                }
                break;
            }
        }
    }
    // Text left over after the last token is a mismatch.
    if (pos != text.size()) return std::nullopt;
    if (twelveHour >= 0) {
        if (twelveHour < 1 || twelveHour > 12) return std::nullopt;
        // 12 wraps to 0 before the afternoon is added: 12 AM is hour 0, 12 PM is 12, 3 PM is 15.
        // Without a designator the hour counts as morning.
        hour = twelveHour % 12 + (pm == 1 ? 12 : 0);
    } else if (pm == 1 && hour < 12) {
        // A 24-hour field beside a designator: 3 PM becomes 15, while 15 PM stays 15.
        hour += 12;
    }
    // Tested here so that the constructor below does not throw; digits carry no sign, so the clock
    // fields need no lower bound.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;
    // The constructor goes no finer than milliseconds, so the fraction is added as ticks. It is
    // under one second, so even the last second of 9999 stays in range.
    return DateTime(year, month, day, hour, minute, second).Add(TimeSpan(fractionTicks));
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format, const Culture& culture) {
    // TryParseExact would turn a bad pattern into nullopt, so this extra pass throws for it before
    // the text is blamed.
    Tokenize(format, culture);  // a bad pattern is the caller's fault, reported as such
    if (auto value = TryParseExact(text, format, culture)) return *value;
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

}  // namespace tindrel::core
