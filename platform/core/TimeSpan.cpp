/*
 * Does the checked arithmetic and the text output of a duration held as one signed 64-bit tick
 * count. The unit factories go through Scaled and the operators test for overflow, so a result out
 * of range throws OverflowException instead of wrapping. Both ToString forms split the count into
 * components and print their magnitudes; the constant form adds the sign itself.
 */
#include "platform/core/TimeSpan.h"

#include <cstdlib>

#include "platform/core/Exceptions.h"

namespace tindrel::core {

namespace {

constexpr const char* TooLong = "TimeSpan overflowed because the duration is too long.";

// Negative counts work too. FromDays(10675199) still fits, while 10675200 days exceed the 64-bit
// range and throw.
TimeSpan Scaled(int64_t count, int64_t ticksPerUnit) {
    int64_t ticks = 0;
    // The builtin detects overflow without performing a signed multiplication that overflows,
    // which would be undefined.
    if (__builtin_mul_overflow(count, ticksPerUnit, &ticks)) throw OverflowException(TooLong);
    return TimeSpan(ticks);
}

// value must not be negative, or the zeros would land before the minus sign. A longer number is
// not cut: 123 at width 2 stays "123".
std::string Padded(int64_t value, size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

[[noreturn]] void BadFormat() { throw FormatException(); }

// Counts equal characters from i on, and i must be inside the format. "hh:mm" at 0 gives 2.
size_t RunLength(std::string_view format, size_t i) {
    size_t n = 1;
    while (i + n < format.size() && format[i + n] == format[i]) ++n;
    return n;
}

}  // namespace

TimeSpan TimeSpan::FromDays(int64_t days) { return Scaled(days, TicksPerDay); }
TimeSpan TimeSpan::FromHours(int64_t hours) { return Scaled(hours, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(int64_t minutes) { return Scaled(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(int64_t seconds) { return Scaled(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(int64_t milliseconds) { return Scaled(milliseconds, TicksPerMillisecond); }

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t ticks = 0;
    if (__builtin_add_overflow(_ticks, other._ticks, &ticks)) throw OverflowException(TooLong);
    return TimeSpan(ticks);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t ticks = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &ticks)) throw OverflowException(TooLong);
    return TimeSpan(ticks);
}

TimeSpan TimeSpan::operator-() const {
    // The range reaches one tick further below zero than above, so this value has no positive
    // counterpart.
    if (_ticks == INT64_MIN) throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-_ticks);
}

// Each case moves i past what it used or throws. One day, two hours and five minutes with "hh\:mm"
// gives "02:05".
std::string TimeSpan::ToString(std::string_view format) const {
    if (format.empty() || format == "c" || format == "t" || format == "T") return ToString();
    // The magnitude is taken after the division, because INT64_MIN ticks have no absolute value in
    // 64 bits.
    const int64_t days = std::llabs(Days());
    const int hours = std::abs(Hours());
    const int minutes = std::abs(Minutes());
    const int seconds = std::abs(Seconds());
    // Seven digits cover a whole second of 10,000,000 ticks. Taking a prefix later truncates and
    // does not round: .1239999 with "fff" shows 123.
    const std::string fraction = Padded(std::llabs(_ticks % TicksPerSecond), 7);

    std::string out;
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        switch (c) {
            case 'd': {
                size_t n = RunLength(format, i);
                if (n > 8) BadFormat();
                out += Padded(days, n);
                i += n;
                break;
            }
            case 'h':
            case 'm':
            case 's': {
                size_t n = RunLength(format, i);
                if (n > 2) BadFormat();
                out += Padded(c == 'h' ? hours : c == 'm' ? minutes : seconds, n);
                i += n;
                break;
            }
            case 'f':
            case 'F': {
                size_t n = RunLength(format, i);
                if (n > 7) BadFormat();
                std::string part = fraction.substr(0, n);
                // A fraction of .5000000 with "FFF" shows 5, and a zero fraction shows nothing.
                if (c == 'F')
                    while (!part.empty() && part.back() == '0') part.pop_back();
                out += part;
                i += n;
                break;
            }
            case '\'':
            case '"': {
                // Only the same quote character closes the literal; a backslash inside it is plain
                // text.
                size_t end = format.find(c, i + 1);
                if (end == std::string_view::npos) BadFormat();
                out.append(format.substr(i + 1, end - i - 1));
                i = end + 1;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) BadFormat();
                out += format[i + 1];
                i += 2;
                break;
            case '%':
                // "%h": a one-letter custom format; the '%' itself shows nothing.
                if (i + 1 >= format.size() || format[i + 1] == '%') BadFormat();
                // The next round reads the specifier with its full run, so "%hh" equals "hh".
                ++i;
                break;
            default:
                BadFormat();
        }
    }
    return out;
}

// Minus 1 day, 2 hours, 3 minutes and 4.5 seconds gives "-1.02:03:04.5000000". The fraction is
// left out when zero, otherwise all seven digits appear.
std::string TimeSpan::ToString() const {
    // Appended piece by piece: chained operator+ trips a false -Wrestrict in g++ 12 -O2.
    std::string out = _ticks < 0 ? "-" : "";
    if (Days() != 0) {
        out += std::to_string(std::llabs(Days()));
        out += '.';
    }
    out += Padded(std::abs(Hours()), 2);
    out += ':';
    out += Padded(std::abs(Minutes()), 2);
    out += ':';
    out += Padded(std::abs(Seconds()), 2);
    const int64_t fraction = std::llabs(_ticks % TicksPerSecond);
    if (fraction != 0) {
        out += '.';
        out += Padded(fraction, 7);
    }
    return out;
}

}  // namespace tindrel::core
