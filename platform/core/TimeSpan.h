#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace tindrel::core {

inline constexpr int64_t TicksPerMillisecond = 10'000;
inline constexpr int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
inline constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
inline constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
inline constexpr int64_t TicksPerDay = 24 * TicksPerHour;

// A signed duration in ticks (100 ns).
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

    // Fail with OverflowException when the duration does not fit 64-bit ticks.
    static TimeSpan FromDays(int64_t days);
    static TimeSpan FromHours(int64_t hours);
    static TimeSpan FromMinutes(int64_t minutes);
    static TimeSpan FromSeconds(int64_t seconds);
    static TimeSpan FromMilliseconds(int64_t milliseconds);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan Zero() { return TimeSpan(0); }

    constexpr int64_t Ticks() const { return _ticks; }
    // Components, each with the sign of the span; Hours() is 0..23 in magnitude.
    constexpr int64_t Days() const { return _ticks / TicksPerDay; }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    // Overflow fails with OverflowException.
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const;

    constexpr auto operator<=>(const TimeSpan&) const = default;

    // Custom format: "d".."dddddddd" (days), "h"/"hh" (hours 0-23: whole days are
    // not shown unless a 'd' asks for them), "m"/"mm", "s"/"ss", "f".."fffffff"
    // (fraction digits), "F".."FFFFFFF" (the same, trailing zeros dropped),
    // '\' escapes and quoted literals. Any other character must be escaped, so the
    // countdown form is "hh\:mm\:ss". Components are shown without sign; a bad
    // format fails with FormatException.
    std::string ToString(std::string_view format) const;
    // The constant form: [-][d.]hh:mm:ss[.fffffff].
    std::string ToString() const;

private:
    int64_t _ticks = 0;
};

}  // namespace tindrel::core
