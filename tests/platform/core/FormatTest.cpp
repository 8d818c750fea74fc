/*
 * Checks a text formatter with numbered placeholders, from plain substitution through integer,
 * floating and culture rules to malformed input and reuse of an output buffer. Good rows must give
 * the expected text and log nothing, while bad placeholders turn into empty text and leave a log
 * line. Later tests cover arguments that are borrowed instead of copied, and a log sink that calls
 * the formatter while another format is still running.
 */
#include "platform/core/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/TimeSpan.h"

using namespace tindrel::core;

namespace {

// Both separators differ from the invariant ones, so a place that ignores the culture shows up in
// the result.
Culture Spaced() {
    Culture c;
    c.Name = "spaced";
    c.GroupSeparator = " ";
    c.DecimalSeparator = ",";
    return c;
}

struct Row {
    const char* Format;
    std::vector<FormatArg> Args;
    const char* Expected;
};

// Each row gets its own capture, so a stray log line is blamed on the row that caused it. The call
// to front() is safe because the message is built only when the check fails, and then there is a
// line.
void ExpectRows(const std::vector<Row>& rows, const Culture& culture = Culture::Invariant()) {
    for (const auto& row : rows) {
        LogCapture capture;
        EXPECT_EQ(Format(row.Format, row.Args, culture), row.Expected) << row.Format;
        EXPECT_TRUE(capture.Lines().empty()) << row.Format << " logged " << capture.Lines().front();
    }
}

}  // namespace

TEST(Format, PlaceholdersAndBraces) {
    // Doubled braces stand for one literal brace, so "{{{0}}}" is a brace, the value and a brace:
    // "{5}". Arguments may repeat or come in any order, and text ignores a number format.
    ExpectRows({
        {"plain", {}, "plain"},
        {"{0}", {42}, "42"},
        {"{1}-{0}-{1}", {"a", "b"}, "b-a-b"},
        {"[{0}] Not fount type {1}", {"PlayerMigratableV2ToV3", 7}, "[PlayerMigratableV2ToV3] Not fount type 7"},
        {"{0} ({1})", {"Unknown error", -1}, "Unknown error (-1)"},
        {"{{0}} {{{0}}}", {5}, "{0} {5}"},
        {"a}}b", {}, "a}b"},
        {"{0 }", {1}, "1"},
        {"{0:N0}", {"text ignores formats"}, "text ignores formats"},
        {"{0} {1}", {true, false}, "True False"},
        {"{0}{1}", {'x', std::string("y")}, "xy"},
    });
}

TEST(Format, IntegerForms) {
    // The size of this value does not fit a signed 64-bit integer, so its digits cannot be had by
    // simply negating it.
    const int64_t min64 = std::numeric_limits<int64_t>::min();
    // '0' forces a digit and '#' shows one only if it is significant, so zero under "#,#" is
    // empty. In "##-##" the dash is a literal, and 5 fills the last place, giving "-5". Integer
    // takes digit strings beyond 64 bits and drops the sign of "-0".
    ExpectRows({
        {"{0:00}", {5}, "05"},
        {"{0:00}", {123}, "123"},
        {"{0:00}", {-5}, "-05"},
        {"{0}:{1:00}", {2, 5}, "2:05"},
        {"{0:D3}", {7}, "007"},
        {"{0:D}", {-42}, "-42"},
        {"{0:#,#}", {1234567}, "1,234,567"},
        {"{0:#,#}", {5}, "5"},
        {"{0:#,#}", {123456}, "123,456"},
        {"{0:#,#}", {0}, ""},
        {"{0:#,#}", {-1234}, "-1,234"},
        {"{0:#,##0}", {0}, "0"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N0}", {min64}, "-9,223,372,036,854,775,808"},
        {"{0}", {std::numeric_limits<uint64_t>::max()}, "18446744073709551615"},
        {"{0:N}", {1234}, "1,234.00"},
        {"{0:F2}", {5}, "5.00"},
        {"{0:0.0}", {5}, "5.0"},
        {"{0:##-##}", {5}, "-5"},
        {"{0:#,#}", {FormatArg::Integer("12345678901234567890")}, "12,345,678,901,234,567,890"},
        {"{0:N0}", {FormatArg::Integer("-1000")}, "-1,000"},
        {"{0}", {FormatArg::Integer("-0")}, "0"},
    });
}

TEST(Format, CultureSeparators) {
    // 0.75 is an exact half at one decimal and goes to the even digit, 8, printed with the
    // culture's comma.
    ExpectRows(
        {
            {"{0:N0}", {1234567}, "1 234 567"},
            {"{0:N2}", {1234.5}, "1 234,50"},
            {"{0:F1}", {0.75f}, "0,8"},
            {"{0}", {1.5}, "1,5"},
            {"{0:#,#}", {1234}, "1 234"},
        },
        Spaced());
}

TEST(Format, FloatingGeneralText) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A float shows at most 7 significant digits and a double 15, which hides the noise in 0.1 +
    // 0.2. Exponent form begins when the exponent reaches that digit count, so 1234567 stays plain
    // and 12345678 becomes 1.234568E+07. Small values switch below 0.0001.
    ExpectRows({
        // float keeps 7 significant digits: a percentage computed in floats shows whole.
        {"{0}", {0.15f * 100.0f}, "15"},
        {"{0}", {1.0f / 3.0f}, "0.3333333"},
        {"{0}", {1.0 / 3.0}, "0.333333333333333"},
        {"{0}", {0.1 + 0.2}, "0.3"},
        {"{0}", {1234567.0f}, "1234567"},
        {"{0}", {12345678.0f}, "1.234568E+07"},
        {"{0}", {1e7f}, "1E+07"},
        {"{0}", {123456789012345.0}, "123456789012345"},
        {"{0}", {1e15}, "1E+15"},
        {"{0}", {0.0001}, "0.0001"},
        {"{0}", {0.00001}, "1E-05"},
        {"{0:g}", {1e-300}, "1e-300"},
        {"{0}", {-2.5}, "-2.5"},
        {"{0}", {-0.0}, "0"},
        {"{0}", {60.0}, "60"},
        {"{0:R}", {0.5f}, "0.5"},
        {"{0}", {nan}, "NaN"},
        {"{0:N0}", {-inf}, "-Infinity"},
    });
}

TEST(Format, FloatingRoundingIsOnceAndHalfToEven) {
    // Exact halves go to the even digit: 59.5 and 60.5 both give 60, and 0.125 gives 0.12. The
    // stored value is rounded directly, so 1.0f / 0.016f, just under 62.5, gives 62. A negative
    // value that rounds to zero loses its sign, as -0.04 does.
    ExpectRows({
        {"{0:F0}", {59.5}, "60"},
        {"{0:F0}", {60.5}, "60"},
        {"{0:F0}", {2.5f}, "2"},
        {"{0:F0}", {59.7f}, "60"},
        {"{0:F2}", {0.125}, "0.12"},
        {"{0:F2}", {0.375}, "0.38"},
        // 2.675 is stored just below the half, so it rounds down.
        {"{0:F2}", {2.675}, "2.67"},
        {"{0:F1}", {-0.04}, "0.0"},
        {"{0:F3}", {1e20}, "100000000000000000000.000"},
        {"<b>{0:F0}</b>", {1.0f / 0.016f}, "<b>62</b>"},
        {"{0:0.00}", {3.14159}, "3.14"},
        {"{0:#.##}", {0.5}, ".5"},
        {"{0:0.0#}", {2.0}, "2.0"},
        {"{0:#,##0.00}", {1234567.891}, "1,234,567.89"},
        {"{0:00}", {-0.4}, "00"},
        {"{0:#,#}", {0.4}, ""},
        {"{0:0'%'}", {12.0}, "12%"},
        {"{0:0\\#}", {3}, "3#"},
    });
}

TEST(Format, BadPlaceholdersBecomeEmptyAndAreLogged) {
    struct BadRow {
        const char* Format;
        std::vector<FormatArg> Args;
        const char* Expected;
    };
    // Only the bad placeholder disappears and the text around it stays, so "x {5} y" keeps both
    // spaces. Alignment, percent, scaling, sections and exponent patterns are refused, as are
    // forms that do not suit the argument, such as D2 on 1.5 or R on an integer.
    const std::vector<BadRow> rows = {
        {"a {0", {1}, "a "},
        {"x {5} y", {1}, "x  y"},
        {"{0} {1}", {}, " "},
        {"{a}", {1}, ""},
        {"{}", {1}, ""},
        {"{-1}", {1}, ""},
        {"{0,5}", {1}, ""},
        {"a } b", {}, "a  b"},
        {"{0:Q}", {1}, ""},
        {"{0:F100}", {1.0}, ""},
        {"{0:D2}", {1.5}, ""},
        {"{0:R}", {1}, ""},
        {"{0:0%}", {1}, ""},
        {"{0:0,}", {1000}, ""},
        {"{0:0;(0)}", {-1}, ""},
        {"{0:0.0E+0}", {1.0}, ""},
        {"{0:G5}", {1.0}, ""},
        {"{0:'open}", {1}, ""},
        {"{0:{1}}", {1, 2}, ""},
        {"ok {0} then {9}", {"fine"}, "ok fine then "},
    };
    for (const auto& row : rows) {
        LogCapture capture;
        EXPECT_EQ(Format(row.Format, row.Args), row.Expected) << row.Format;
        const auto lines = capture.Lines();
        ASSERT_GE(lines.size(), 1u) << row.Format;
        EXPECT_EQ(lines.front().rfind("[Format] ", 0), 0u) << lines.front();
        // The log line quotes the whole format, so the text that holds the mistake can be found.
        EXPECT_NE(lines.front().find(row.Format), std::string::npos) << lines.front();
    }
}

// Digits are checked when the argument is made. One leading minus is allowed, but a plus sign, a
// space or a decimal point is not.
TEST(Format, FormatArgRefusesNonIntegerDigits) {
    for (const char* text : {"", "-", "12a", "1.5", " 1", "+1"})
        EXPECT_THROW(FormatArg::Integer(text), ArgumentException) << text;
}

TEST(Format, TotalHoursCountdownFromSpanParts) {
    // Countdowns that run past a day fold the days into the hours.
    const TimeSpan span = TimeSpan::FromSeconds(((1 * 24 + 2) * 60 + 3) * 60 + 4);
    EXPECT_EQ(Format("{0:00}:{1:00}:{2:00}", {span.Days() * 24 + span.Hours(), span.Minutes(), span.Seconds()}),
              "26:03:04");
}

TEST(Format, WritingIntoAKeptBufferGivesTheSameTextAndReplacesWhatItHeld) {
    const std::vector<Row> rows = {
        {"plain", {}, "plain"},
        {"{0:00}:{1:00}:{2:00}", {26, 3, 4}, "26:03:04"},
        {"{0} ({1})", {"Something went wrong", -1}, "Something went wrong (-1)"},
        {"{0:#,#}", {FormatArg::Integer("123456789012345678901234567890")}, "123,456,789,012,345,678,901,234,567,890"},
        {"{0:N2}", {1234.5}, "1,234.50"},
        {"<b>{0:F0}</b>", {1.0f / 0.016f}, "<b>62</b>"},
        {"({0}{1})", {12.5f, "% of the pool"}, "(12.5% of the pool)"},
        {"{0:F3}", {1e20}, "100000000000000000000.000"},
        {"x {5} y", {1}, "x  y"},
        {"{0:D2}", {1.5}, ""},
    };
    // One buffer serves all the rows, and it starts longer than any result, so leftover text at
    // the end would be noticed.
    std::string out = "text left from the call before, longer than any of these";
    for (const auto& row : rows) {
        LogCapture capture;
        FormatTo(out, row.Format, row.Args);
        EXPECT_EQ(out, row.Expected) << row.Format;
        EXPECT_EQ(out, Format(row.Format, row.Args)) << row.Format;
    }
    FormatTo(out, "{0:N0} {1}", {1234567, "left"}, Spaced());
    EXPECT_EQ(out, "1 234 567 left");
}

TEST(Format, BorrowedArgumentsGiveTheTextsOfOwnedOnes) {
    const std::string longText = "a text too long to be kept inside the string itself";
    const std::string_view view = "viewed";
    // A null text pointer is a valid argument here, and must give the same text borrowed or owned.
    const char* none = nullptr;
    const int64_t min64 = std::numeric_limits<int64_t>::min();
    const uint64_t max64 = std::numeric_limits<uint64_t>::max();
    const FormatArg digits = FormatArg::Integer("-98765432109876543210");
    // The braced list and the vector reach the formatter by different routes, and the results must
    // agree.
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}|{4}", {longText, view, none, 'c', true}),
              Format("{0}|{1}|{2}|{3}|{4}", std::vector<FormatArg>{longText, view, none, 'c', true}));
    EXPECT_EQ(Format("{0:N0}|{1}|{2:F2}|{3}|{4:#,#}", {min64, max64, 2.675, 0.15f * 100.0f, digits}),
              "-9,223,372,036,854,775,808|18446744073709551615|2.67|15|-98,765,432,109,876,543,210");
    // The temporary lives until the full expression ends, so a view of its text stays valid during
    // the call.
    EXPECT_EQ(Format("{0}", {std::string("a temporary that lives for the whole call")}),
              "a temporary that lives for the whole call");
}

TEST(Format, AnArgumentMayBorrowFromTheBufferBeingWritten) {
    // The text is too long for the string's inline storage. Clearing or growing the buffer before
    // the argument has been read would destroy what both placeholders still need.
    std::string out = "a label long enough to live outside the string";
    FormatTo(out, "{0} / {0}", {out});
    EXPECT_EQ(out, "a label long enough to live outside the string / a label long enough to live outside the string");
}

// A sink that formats each line it is given, as a console view of the log would.
class FormattingSink final : public ILogSink {
public:
    // Runs inside the formatter's own error report, so Format is entered again before the outer
    // call has finished. This format is valid and logs nothing, which keeps the nesting from going
    // on.
    void Write(const LogRecord& record) override { Lines.push_back(Format("<{0}> {1:00}", {record.Text, 7})); }
    std::vector<std::string> Lines;
};

TEST(Format, ALogSinkThatFormatsLeavesTheTextBeingFormattedWhole) {
    auto sink = std::make_shared<FormattingSink>();
    const int id = Log::AddSink(sink);
    LogCapture capture;
    // Index 9 does not exist, so the sink formats its line after "before " has been produced.
    // Working storage shared by both calls would lose that part.
    const std::string text = Format("before {9} after {0}, {1:00}", {"the first argument", 3});
    // The log is shared by the whole process, so the sink is removed before an assertion can end
    // the test early.
    Log::RemoveSink(id);
    EXPECT_EQ(text, "before  after the first argument, 03");
    ASSERT_EQ(sink->Lines.size(), 1u);
    EXPECT_EQ(sink->Lines[0].rfind("<[Format] Placeholder index 9", 0), 0u) << sink->Lines[0];
    // The 7 passed to "{1:00}" must close the sink's line as " 07", so the inner result is whole
    // too.
    EXPECT_EQ(sink->Lines[0].substr(sink->Lines[0].size() - 3), " 07") << sink->Lines[0];
}

TEST(Format, ATextFullOfBadPlaceholdersLogsTheFirstAndCountsTheRest) {
    std::string format;
    for (int i = 0; i < 1000; ++i) format += "{x}";
    // The lone closing brace is one more mistake, making 1001 in all: the first is logged in full
    // and the other 1000 are counted in a single second line. A long broken text therefore cannot
    // flood the log.
    format += " {0} }";
    LogCapture capture;
    EXPECT_EQ(Format(format, {"kept"}), " kept ");
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 2u);
    // Only the start of the line is compared, and the failure message is cut to 80 characters
    // because the quoted format is very long.
    EXPECT_EQ(lines[0].rfind("[Format] Bad placeholder at 0 in \"{x}{x}", 0), 0u) << lines[0].substr(0, 80);
    EXPECT_EQ(lines[1].rfind("[Format] 1000 more bad placeholders in \"{x}{x}", 0), 0u) << lines[1].substr(0, 80);
}
