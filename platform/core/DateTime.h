#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Culture.h"
#include "platform/core/TimeSpan.h"

namespace tindrel::core {

// Ticks (100 ns since 0001-01-01 00:00) of the Unix epoch, 1970-01-01 00:00.
inline constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

// ticks = ms * 10,000 + UnixEpochTicks. Fails with ArgumentOutOfRangeException when
// the moment falls outside the years 1 to 9999.
int64_t UnixMillisecondsToTicks(int64_t milliseconds);
// The inverse, rounding partial milliseconds down (toward the past).
int64_t TicksToUnixMilliseconds(int64_t ticks);

// A calendar date and time, counted in ticks from 0001-01-01 00:00 (proleptic
// Gregorian). It carries no time zone; the game keeps UTC in it throughout.
class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Both fail with ArgumentOutOfRangeException outside the representable range.
    explicit DateTime(int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks); }
    int64_t ToUnixMilliseconds() const { return TicksToUnixMilliseconds(_ticks); }

    int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }
    // Midnight of the same day, and the time since it.
    DateTime Date() const { return DateTime(_ticks - _ticks % TicksPerDay); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TicksPerDay); }

    // Results outside the range fail with ArgumentOutOfRangeException.
    DateTime Add(TimeSpan span) const;
    DateTime AddDays(int64_t days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(int64_t hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddMinutes(int64_t minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddSeconds(int64_t seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMilliseconds(int64_t milliseconds) const { return Add(TimeSpan::FromMilliseconds(milliseconds)); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }

    auto operator<=>(const DateTime&) const = default;

    // Date patterns: "d" (the culture's short date), "T" (its long time), "G" (both),
    // or custom: yyyy yy y, MM M, dd d, HH H, hh h, mm m, ss s, f..fffffff,
    // F..FFFFFFF, tt t, '/' and ':' (the culture's separators), '\' escapes, quoted
    // literals; other characters are copied. Month and day names are not supported
    // (FormatException).
    std::string ToString(std::string_view format, const Culture& culture = Culture::Invariant()) const;
    // The general form "G".
    std::string ToString(const Culture& culture = Culture::Invariant()) const { return ToString("G", culture); }

    // Reads text written in exactly that pattern (the same tokens as ToString);
    // anything else fails with FormatException naming the text.
    static DateTime ParseExact(std::string_view text, std::string_view format,
                               const Culture& culture = Culture::Invariant());
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                                 const Culture& culture = Culture::Invariant());

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

private:
    int64_t _ticks = 0;
};

}  // namespace tindrel::core
