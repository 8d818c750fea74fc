// Composite formatting of the texts the screens rebuild every frame, each
// beside snprintf writing the same text, measured in the same run (paired
// batches, bench/support/Paired.h), with the heap allocations of each counted
// at the allocator. Two paths per text:
//   Fresh   Format returning a new string, against snprintf into a stack
//           buffer copied into a new string: a caller that keeps no buffer.
//   Reused  FormatTo into a string kept from call to call, against snprintf
//           into a kept buffer: a countdown label's path, held to no
//           allocation once warm.
// Grouped amounts have no snprintf form in the C locale; their anchor is
// snprintf followed by the plain insertion of the separators.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bench/support/Paired.h"
#include "platform/core/Format.h"

using namespace tindrel::core;

namespace {

constexpr size_t AnchorRoom = 128;

// `digits` (an optional '-' then digits) with `separator` between groups of three.
size_t GroupInto(char* out, const char* digits, const char* separator) {
    size_t at = 0;
    if (*digits == '-') out[at++] = *digits++;
    const size_t length = std::strlen(digits);
    const size_t separatorLength = std::strlen(separator);
    for (size_t i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0) {
            std::memcpy(out + at, separator, separatorLength);
            at += separatorLength;
        }
        out[at++] = digits[i];
    }
    out[at] = '\0';
    return at;
}

const std::string& ErrorMessage() {
    static const std::string message = "Something went wrong";
    return message;
}

const FormatArg& BigAmount() {
    static const FormatArg amount = FormatArg::Integer("123456789012345678901234567890");
    return amount;
}

const Culture& SpacedGroups() {
    static const Culture culture = [] {
        Culture c;
        c.GroupSeparator = " ";
        return c;
    }();
    return culture;
}

// The countdown text rebuilt every frame by several screens.
struct Countdown {
    static void Write(std::string& out) { FormatTo(out, "{0:00}:{1:00}:{2:00}", {26, 3, 4}); }
    static std::string Text() { return Format("{0:00}:{1:00}:{2:00}", {26, 3, 4}); }
    static size_t Anchor(char* out) {
        return static_cast<size_t>(std::snprintf(out, AnchorRoom, "%02d:%02d:%02d", 26, 3, 4));
    }
};

struct GroupedAmount {
    static void Write(std::string& out) { FormatTo(out, "{0:#,#}", {int64_t{1234567890123}}); }
    static std::string Text() { return Format("{0:#,#}", {int64_t{1234567890123}}); }
    static size_t Anchor(char* out) {
        char digits[32];
        std::snprintf(digits, sizeof digits, "%lld", 1234567890123LL);
        return GroupInto(out, digits, ",");
    }
};

struct GroupedBigAmount {
    static void Write(std::string& out) { FormatTo(out, "{0:#,#}", {BigAmount()}); }
    static std::string Text() { return Format("{0:#,#}", {BigAmount()}); }
    static size_t Anchor(char* out) {
        char digits[64];
        std::snprintf(digits, sizeof digits, "%s", "123456789012345678901234567890");
        return GroupInto(out, digits, ",");
    }
};

struct CultureGroups {
    static void Write(std::string& out) { FormatTo(out, "{0:N0}", {1234567}, SpacedGroups()); }
    static std::string Text() { return Format("{0:N0}", {1234567}, SpacedGroups()); }
    static size_t Anchor(char* out) {
        char digits[32];
        std::snprintf(digits, sizeof digits, "%d", 1234567);
        return GroupInto(out, digits, " ");
    }
};

struct FramesPerSecond {
    static void Write(std::string& out) { FormatTo(out, "<b>{0:F0}</b>", {1.0f / 0.0166f}); }
    static std::string Text() { return Format("<b>{0:F0}</b>", {1.0f / 0.0166f}); }
    static size_t Anchor(char* out) {
        return static_cast<size_t>(std::snprintf(out, AnchorRoom, "<b>%.0f</b>", static_cast<double>(1.0f / 0.0166f)));
    }
};

struct FloatDefaultText {
    static void Write(std::string& out) { FormatTo(out, "({0}{1})", {12.5f, "% of the pool"}); }
    static std::string Text() { return Format("({0}{1})", {12.5f, "% of the pool"}); }
    static size_t Anchor(char* out) {
        return static_cast<size_t>(std::snprintf(out, AnchorRoom, "(%.7g%s)", 12.5, "% of the pool"));
    }
};

struct ErrorNotice {
    static void Write(std::string& out) { FormatTo(out, "{0} ({1})", {ErrorMessage(), -1}); }
    static std::string Text() { return Format("{0} ({1})", {ErrorMessage(), -1}); }
    static size_t Anchor(char* out) {
        return static_cast<size_t>(std::snprintf(out, AnchorRoom, "%s (%d)", ErrorMessage().c_str(), -1));
    }
};

template <class Case>
void BM_Fresh(benchmark::State& state) {
    tindrel::bench::RunPaired(
        state, [] { benchmark::DoNotOptimize(Case::Text()); },
        [] {
            char buffer[AnchorRoom];
            const size_t length = Case::Anchor(buffer);
            benchmark::DoNotOptimize(std::string(buffer, length));
        },
        0.0);
}

template <class Case>
void BM_Reused(benchmark::State& state) {
    std::string out;
    char buffer[AnchorRoom];
    tindrel::bench::RunSteadyPaired(
        state,
        [&] {
            Case::Write(out);
            benchmark::DoNotOptimize(out.data());
        },
        [&] {
            benchmark::DoNotOptimize(Case::Anchor(buffer));
            benchmark::DoNotOptimize(buffer);
        },
        0.0, 64, 100);
}

#define TEXT_BENCHMARKS(Case)                                   \
    BENCHMARK_TEMPLATE(BM_Fresh, Case)->UseManualTime();        \
    BENCHMARK_TEMPLATE(BM_Reused, Case)->UseManualTime();

TEXT_BENCHMARKS(Countdown)
TEXT_BENCHMARKS(GroupedAmount)
TEXT_BENCHMARKS(GroupedBigAmount)
TEXT_BENCHMARKS(CultureGroups)
TEXT_BENCHMARKS(FramesPerSecond)
TEXT_BENCHMARKS(FloatDefaultText)
TEXT_BENCHMARKS(ErrorNotice)

}  // namespace
