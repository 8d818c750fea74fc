/*
 * Checks time spans, Unix time conversion, calendar dates and clocks, which share one unit: a tick
 * of 100 nanoseconds, 10,000 to the millisecond. DateTime counts ticks from 0001-01-01 and Unix
 * time counts from 1970, so UnixEpochTicks links the two. Several tests use the same instant,
 * 2030-01-02 03:04:05, or 1,893,553,445,000 ms, so that text, fields and ticks can be compared
 * with one another.
 */
#include "platform/core/DateTime.h"
#include "platform/core/SystemClock.h"
#include "platform/core/TimeSpan.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "platform/core/Exceptions.h"
#include "tests/support/core/ManualClock.h"

using namespace tindrel::core;
using tindrel::testing::ManualClock;

namespace {

// Adds up the parts, so a row can state its value field by field.
TimeSpan Span(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t ms = 0) {
    return TimeSpan::FromDays(days) + TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes) +
           TimeSpan::FromSeconds(seconds) + TimeSpan::FromMilliseconds(ms);
}

}  // namespace

TEST(TimeSpan, CustomFormats) {
    struct Row {
        TimeSpan Value;
        const char* Format;
        const char* Expected;
    };
    // Fields are cut off, not rounded: 59.9999999 seconds still shows 59. Small f keeps trailing
    // zeros and capital F drops them, so 1.200 becomes 1.2. The percent sign lets a single letter
    // stand as a custom format. 3725 seconds is 3600 + 2 * 60 + 5, hence 01:02:05.
    const Row rows[] = {
        {TimeSpan::Zero(), "hh\\:mm\\:ss", "00:00:00"},
        {TimeSpan::FromSeconds(3725), "hh\\:mm\\:ss", "01:02:05"},
        {Span(1, 2, 3, 4), "hh\\:mm\\:ss", "02:03:04"},   // whole days dropped
        {Span(3, 23, 59, 59), "hh\\:mm\\:ss", "23:59:59"},
        {-TimeSpan::FromSeconds(3725), "hh\\:mm\\:ss", "01:02:05"},  // shown without sign
        {TimeSpan(59 * TicksPerSecond + 9'999'999), "hh\\:mm\\:ss", "00:00:59"},
        {Span(1, 2, 3, 4), "d\\.hh\\:mm", "1.02:03"},
        {Span(12, 0, 0, 0), "ddd", "012"},
        {Span(0, 0, 1, 1, 234), "mm\\:ss\\.fff", "01:01.234"},
        {Span(0, 0, 0, 1, 200), "s\\.FFF", "1.2"},
        {Span(0, 5, 0, 0), "%h", "5"},
        {Span(0, 5, 6, 0), "h' h 'm' min'", "5 h 6 min"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.Value.ToString(row.Format), row.Expected) << row.Format;
}

TEST(TimeSpan, BadFormatsFail) {
    const TimeSpan span = TimeSpan::FromSeconds(61);
    // A literal such as the colon has to be escaped or quoted. The others are too many letters, an
    // unclosed quote, a backslash or percent sign with nothing after it, and an unknown letter.
    // Seven f's would reach a single tick; here there are eight.
    for (const char* format : {"hh:mm:ss", "hhh", "mmm", "ffffffff", "'open", "hh\\", "x", "%"})
        EXPECT_THROW(span.ToString(format), FormatException) << format;
}

TEST(TimeSpan, ConstantFormAndArithmetic) {
    EXPECT_EQ(Span(1, 2, 3, 4).ToString(), "1.02:03:04");
    // The constant form writes the sign that the custom formats above leave out.
    EXPECT_EQ((-TimeSpan::FromSeconds(90)).ToString(), "-00:01:30");
    // One tick is the seventh decimal, so 15,000,001 ticks is 1.5000001 seconds.
    EXPECT_EQ(TimeSpan(15'000'001).ToString(), "00:00:01.5000001");
    // Fields truncate toward zero: -1.5 seconds gives -1, not -2.
    EXPECT_EQ(TimeSpan::FromMilliseconds(-1500).Seconds(), -1);
    EXPECT_DOUBLE_EQ(Span(1, 12, 0, 0).TotalHours(), 36.0);
    EXPECT_THROW(TimeSpan::FromDays(std::numeric_limits<int64_t>::max() / 1000), OverflowException);
    EXPECT_THROW(TimeSpan(std::numeric_limits<int64_t>::max()) + TimeSpan(1), OverflowException);
    // The lowest int64_t has no positive counterpart, so negating it must throw.
    EXPECT_THROW(-TimeSpan(std::numeric_limits<int64_t>::min()), OverflowException);
}

TEST(Ticks, UnixMillisecondsRoundTrip) {
    struct Row {
        int64_t Ms;
        int64_t Ticks;
    };
    // One millisecond moves the tick count by 10,000 either way. The last row reaches tick 0, the
    // lowest DateTime.
    const Row rows[] = {
        {0, 621'355'968'000'000'000},
        {1, 621'355'968'000'010'000},
        {-1, 621'355'967'999'990'000},
        {1'893'553'445'000, 621'355'968'000'000'000 + 1'893'553'445'000 * 10'000},
        {-62'135'596'800'000, 0},  // 0001-01-01
    };
    for (const auto& row : rows) {
        EXPECT_EQ(UnixMillisecondsToTicks(row.Ms), row.Ticks) << row.Ms;
        EXPECT_EQ(TicksToUnixMilliseconds(row.Ticks), row.Ms) << row.Ms;
    }
    // Partial milliseconds round toward the past on both sides of the epoch.
    EXPECT_EQ(TicksToUnixMilliseconds(UnixEpochTicks - 1), -1);
    // Division that truncates would also give 0 for one tick before the epoch, where the line
    // above wants -1. Here 9,999 ticks is one short of a full millisecond.
    EXPECT_EQ(TicksToUnixMilliseconds(UnixEpochTicks + 9'999), 0);
}

TEST(Ticks, OutOfRangeMillisecondsFail) {
    // The int64_t limits would overflow when multiplied by 10,000, so the range has to be checked
    // first. The other two values lie one millisecond outside the years 1 to 9999.
    for (int64_t ms : {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(),
                       int64_t{-62'135'596'800'001}, int64_t{253'402'300'800'000}})
        EXPECT_THROW(UnixMillisecondsToTicks(ms), ArgumentOutOfRangeException) << ms;
    EXPECT_NO_THROW(UnixMillisecondsToTicks(253'402'300'799'999));  // 9999-12-31 23:59:59.999
}

TEST(DateTime, CalendarFieldsOfKnownDates) {
    struct Row {
        int Year, Month, Day;
        int64_t Ticks;
    };
    // In the 2030 row, 11,045,000 ms is 03:04:05, taken off to reach midnight. The last row shows
    // that MaxTicks is the final tick of 9999-12-31, not the midnight after it.
    const Row rows[] = {
        {1, 1, 1, 0},
        {1970, 1, 1, UnixEpochTicks},
        {2000, 2, 29, 630'873'792'000'000'000},
        {2030, 1, 2, UnixEpochTicks + (1'893'553'445'000 - 11'045'000) * 10'000},
        {9999, 12, 31, DateTime::MaxTicks - (TicksPerDay - 1)},
    };
    for (const auto& row : rows) {
        const DateTime date(row.Year, row.Month, row.Day);
        EXPECT_EQ(date.Ticks(), row.Ticks) << row.Year;
        // The way back starts from the table's ticks, so an error in one direction cannot cancel
        // one in the other.
        const DateTime back(row.Ticks);
        EXPECT_EQ(back.Year(), row.Year);
        EXPECT_EQ(back.Month(), row.Month);
        EXPECT_EQ(back.Day(), row.Day);
    }
}

TEST(DateTime, DaysFollowEachOtherAcrossCenturies) {
    // Walk every day of 1899..2101 (leap rules of 1900, 2000 and 2100 included)
    // and check each one is the next calendar day of the previous.
    DateTime day(1899, 1, 1);
    int y = 1899, m = 1, d = 1;
    while (y < 2102) {
        ASSERT_EQ(day.Year(), y);
        ASSERT_EQ(day.Month(), m);
        ASSERT_EQ(day.Day(), d);
        day = day.AddDays(1);
        // The expected date is counted by hand here, apart from the tick arithmetic, and takes
        // only month lengths from DateTime.
        if (++d > DateTime::DaysInMonth(y, m)) {
            d = 1;
            if (++m > 12) m = 1, ++y;
        }
    }
    // The walk relies on DaysInMonth, so its leap rule is pinned to fixed values: 1900 and 2100
    // are not leap years, 2000 is.
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
}

TEST(DateTime, ServerDateTextRoundTrips) {
    const char* pattern = "yyyy-MM-dd HH:mm:ss";
    const DateTime parsed = DateTime::ParseExact("2030-01-02 03:04:05", pattern);
    EXPECT_EQ(parsed, DateTime(2030, 1, 2, 3, 4, 5));
    EXPECT_EQ(parsed.ToUnixMilliseconds(), 1'893'553'445'000);
    EXPECT_EQ(parsed.ToString(pattern), "2030-01-02 03:04:05");
    EXPECT_EQ(DateTime::ParseExact("2028-02-29 23:59:59", pattern), DateTime(2028, 2, 29, 23, 59, 59));
}

TEST(DateTime, BadServerDateTextIsRefused) {
    const char* pattern = "yyyy-MM-dd HH:mm:ss";
    // Fields must be in range, with exactly two digits where the pattern has two letters, and
    // spaces around the text are not skipped. 2030 is not a leap year, so it has no February 29,
    // and year 0000 lies before the first date.
    for (const char* text : {"", "2030-13-01 00:00:00", "2030-02-29 00:00:00", "2030-01-02 24:00:00",
                             "2030-01-02 03:60:00", "2030-01-02 03:04", "2030-01-02T03:04:05", " 2030-01-02 03:04:05",
                             "2030-01-02 03:04:05 ", "2030-1-02 03:04:05", "0000-01-01 00:00:00", "abcd-ef-gh ij:kl:mn"}) {
        EXPECT_FALSE(DateTime::TryParseExact(text, pattern)) << text;
        // A plain try block is used because the message is checked too; it quotes the refused text
        // unchanged. The added failure is reached only if nothing was thrown.
        try {
            DateTime::ParseExact(text, pattern);
            ADD_FAILURE() << "accepted " << text;
        } catch (const FormatException& e) {
            EXPECT_EQ(std::string(e.what()), "String '" + std::string(text) + "' was not recognized as a valid DateTime.");
        }
    }
}

TEST(DateTime, CultureGeneralFormRoundTrips) {
    Culture dotted;
    dotted.ShortDatePattern = "dd.MM.yyyy";
    Culture twelveHour;
    twelveHour.ShortDatePattern = "M/d/yyyy";
    twelveHour.LongTimePattern = "h:mm:ss tt";
    // The slash in a date pattern stands for the culture's separator, so changing that alone turns
    // 01/02/2030 into 01-02-2030.
    Culture dashed;
    dashed.DateSeparator = "-";
    struct Row {
        const Culture* Which;
        DateTime Value;
        const char* Expected;
    };
    // On the twelve-hour clock, hour 0 is written 12 AM, hour 12 is 12 PM and hour 15 is 3 PM. The
    // values have no fraction of a second, as this form would lose it and the parse could not
    // restore it.
    const Row rows[] = {
        {&Culture::Invariant(), DateTime(2030, 1, 2, 3, 4, 5), "01/02/2030 03:04:05"},
        {&dotted, DateTime(2030, 1, 2, 3, 4, 5), "02.01.2030 03:04:05"},
        {&twelveHour, DateTime(2030, 1, 2, 15, 4, 5), "1/2/2030 3:04:05 PM"},
        {&twelveHour, DateTime(2030, 11, 12, 0, 4, 5), "11/12/2030 12:04:05 AM"},
        {&twelveHour, DateTime(2030, 11, 12, 12, 0, 0), "11/12/2030 12:00:00 PM"},
        {&dashed, DateTime(2030, 1, 2, 3, 4, 5), "01-02-2030 03:04:05"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.Value.ToString(*row.Which), row.Expected);
        // "G" reads what ToString writes when given only a culture: the short date, a space, then
        // the long time.
        EXPECT_EQ(DateTime::ParseExact(row.Expected, "G", *row.Which), row.Value) << row.Expected;
    }
    EXPECT_EQ(DateTime(2030, 1, 2).ToString("d", dotted), "02.01.2030");
    EXPECT_EQ(DateTime(2030, 1, 2, 3, 4, 5).ToString("T"), "03:04:05");
}

TEST(DateTime, OtherPatternTokens) {
    // 1,230,000 ticks is 123 milliseconds.
    const DateTime value = DateTime(2005, 7, 8, 9, 10, 11).Add(TimeSpan(1'230'000));
    EXPECT_EQ(value.ToString("yy M d H m s"), "05 7 8 9 10 11");
    EXPECT_EQ(value.ToString("HH:mm:ss.fff"), "09:10:11.123");
    EXPECT_EQ(value.ToString("ss.FFFFFFF"), "11.123");
    // When the fraction is zero, the F letters drop the point in front of them as well.
    EXPECT_EQ(DateTime(2005, 7, 8).ToString("ss.FFF"), "00");
    EXPECT_EQ(value.ToString("'at' HH\\h"), "at 09h");
    // A two-digit 05 is read as 2005, and single-letter fields accept one digit.
    EXPECT_EQ(DateTime::ParseExact("05-7-8 9:10:11.123", "yy-M-d H:mm:ss.fff"), value);
    // Month and day names, offsets and unknown letters are refused, not copied into the output.
    for (const char* format : {"MMM", "dddd", "zz", "K", "x"}) EXPECT_THROW(value.ToString(format), FormatException) << format;
    EXPECT_THROW(DateTime::ParseExact("2005", "MMMM"), FormatException);
}

TEST(DateTime, ArithmeticAndRange) {
    const DateTime start(2030, 1, 2, 3, 4, 5);
    EXPECT_EQ(start.Date(), DateTime(2030, 1, 2));
    EXPECT_EQ(start.TimeOfDay(), Span(0, 3, 4, 5));
    EXPECT_EQ(start.AddDays(1) - start, TimeSpan::FromDays(1));
    // Going back four hours from 03:04:05 crosses midnight into the day before.
    EXPECT_EQ(start - TimeSpan::FromHours(4), DateTime(2030, 1, 1, 23, 4, 5));
    EXPECT_LT(start, start.AddMilliseconds(1));
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'893'553'445'000), start);
    EXPECT_THROW(DateTime(DateTime::MaxTicks).AddMilliseconds(1), ArgumentOutOfRangeException);
    // A default DateTime sits at the lower end of the range, so stepping back must throw and not
    // wrap.
    EXPECT_THROW(DateTime().AddSeconds(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2030, 2, 29), ArgumentOutOfRangeException);
    // Hour 24 is not taken as midnight of the next day.
    EXPECT_THROW(DateTime(2030, 1, 1, 24, 0, 0), ArgumentOutOfRangeException);
}

TEST(Clock, SystemClockIsUnixTime) {
    const SystemClock clock;
    const int64_t before = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
    const int64_t now = clock.UnixMilliseconds();
    EXPECT_GE(now, before);
    // The one-minute allowance tolerates a slow machine and still catches a wrong unit or epoch.
    EXPECT_LT(now - before, 60'000);
    EXPECT_GE(clock.UtcNow().Year(), 2024);
}

TEST(Clock, ManualClockMovesOnlyWhenTold) {
    ManualClock clock;
    EXPECT_EQ(clock.UtcNowTicks(), UnixEpochTicks);
    clock.SetUnixMilliseconds(1'893'553'445'000);
    clock.AdvanceSeconds(55);
    // An advance may be negative: 55 - 5 leaves 50 seconds, so 03:04:05 becomes 03:04:55.
    clock.AdvanceMilliseconds(-5'000);
    EXPECT_EQ(clock.UtcNow(), DateTime(2030, 1, 2, 3, 4, 55));
    EXPECT_EQ(clock.UnixMilliseconds(), 1'893'553'495'000);
}
