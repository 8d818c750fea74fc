/*
 * Checks the small shared helpers group by group: time conversion, text and path handling,
 * searches over a reactive collection, skill table look-ups, image fill, first-value observables
 * and signal callbacks. Many tests walk a table of inputs and expected results and print the input
 * on failure, so the bad row can be found. The removal and observable tests append what they hear
 * to a list of strings, which checks the order of callbacks together with their values. The
 * missing-predicate and failed look-up tests compare whole messages, so rewording a message breaks
 * them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/items/BoxType.h"
#include "foundation/settings/SwitchableSkillsSettings.h"
#include "foundation/utils/DateTimeHelper.h"
#include "foundation/utils/ImageExtensions.h"
#include "foundation/utils/ObservableSingleExtensions.h"
#include "foundation/utils/ReactiveCollectionExtensions.h"
#include "foundation/utils/SignalListener.h"
#include "foundation/utils/StringExtensions.h"
#include "platform/core/Exceptions.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/Subject.h"

namespace tindrel {
namespace {

TEST(DateTimeHelperTest, ConvertsServerMillisecondsWithoutATimeZone) {
    // Conversion cuts toward zero and does not round down: -1500 ms gives -1 second, not -2, and
    // -999 ms gives 0.
    const struct {
        int64_t milliseconds;
        int64_t seconds;
    } seconds[] = {{-1500, -1}, {1999, 1}, {0, 0}, {-999, 0}, {86'400'000, 86'400}};
    for (const auto& row : seconds)
        EXPECT_EQ(DateTimeHelper::ToSeconds(row.milliseconds), row.seconds) << row.milliseconds;

    // Ticks are units of 100 ns counted from the start of year 1, so the Unix epoch is already a
    // large number and one millisecond adds 10,000.
    EXPECT_EQ(DateTimeHelper::ToTicks(0), 621'355'968'000'000'000);
    EXPECT_EQ(DateTimeHelper::ToTicks(1), 621'355'968'000'010'000);

    // 2021-03-04 05:06:07.008 UTC
    const int64_t moment = 1'614'834'367'008;
    // The long form keeps the time down to the 8 milliseconds; the short form keeps the date
    // alone, which compares equal to midnight.
    EXPECT_EQ(DateTimeHelper::ToLongDateTime(moment), core::DateTime(2021, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(DateTimeHelper::ToShortDateTime(moment), core::DateTime(2021, 3, 4));
    EXPECT_EQ(DateTimeHelper::TimeFormat, "hh\\:mm\\:ss");
}

TEST(DateTimeHelperTest, ACountdownCountsWholeDaysIntoItsHours) {
    struct Case {
        core::TimeSpan Span;
        const char* Text;
    };
    // Hours do not wrap at 24: 25 * 3600 + 61 seconds reads 25:01:01, and four days read as 96
    // hours. Parts of a second are dropped, so 999 ms shows as zero, and a negative span shows as
    // zero too, without a minus sign.
    const Case cases[] = {
        {core::TimeSpan::FromSeconds(25 * 3600 + 61), "25:01:01"},
        {core::TimeSpan::FromDays(4) + core::TimeSpan::FromSeconds(59), "96:00:59"},
        {core::TimeSpan::FromSeconds(3725), "01:02:05"},
        {core::TimeSpan::FromMilliseconds(999), "00:00:00"},
        {core::TimeSpan::Zero(), "00:00:00"},
        {-core::TimeSpan::FromSeconds(5), "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(DateTimeHelper::FormatTimeLeft(c.Span), c.Text);
}

TEST(StringExtensionsTest, TextHelpersFollowTheirTables) {
    const std::string empty;
    const std::string some = "x";
    // A null pointer counts as empty, so callers may pass one without checking it first.
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(static_cast<const std::string*>(nullptr)));
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(&empty));
    EXPECT_FALSE(StringExtensions::IsNullOrEmpty(&some));

    // Only upper-case YES is true; another case or a trailing space makes it false, with no error.
    const struct {
        const char* text;
        bool value;
    } flags[] = {{"YES", true}, {"yes", false}, {"Yes", false}, {"", false}, {"YES ", false}};
    for (const auto& row : flags) EXPECT_EQ(StringExtensions::ExelToBool(row.text), row.value) << row.text;

    // The text is cut at the first point: 12.75 gives 12, 1.2.3 gives 1, and .5 leaves nothing.
    // Text without a point comes back unchanged, even when it is only blanks, so the result is not
    // sure to be a number.
    const struct {
        const char* text;
        const char* truncated;
    } numbers[] = {{"12.75", "12"}, {"10", "10"}, {"   ", "   "}, {"", ""}, {".5", ""}, {"1.2.3", "1"}};
    for (const auto& row : numbers) EXPECT_EQ(StringExtensions::TruncateNumber(row.text), row.truncated) << row.text;

    // Both kinds of slash separate parts, and separators at the end are skipped: a//b/ gives b. A
    // path made of separators alone gives an empty name.
    const struct {
        const char* path;
        const char* name;
    } files[] = {{"a/b\\c.txt", "c.txt"}, {"c.txt", "c.txt"}, {"a//b/", "b"}, {"\\a\\", "a"}, {"", ""}, {"//", ""}};
    for (const auto& row : files) EXPECT_EQ(StringExtensions::FileName(row.path), row.name) << row.path;

    // A slash goes between the parts unless the first already ends in one. If one side is empty
    // the other comes back alone, and a second part that starts with a slash replaces the first,
    // so a and /b give /b.
    const struct {
        const char* first;
        const char* second;
        const char* joined;
    } paths[] = {{"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"", "b", "b"}, {"a", "", "a"}, {"a", "/b", "/b"}};
    for (const auto& row : paths) EXPECT_EQ(StringExtensions::AddPath(row.first, row.second), row.joined) << row.first;

    // The month comes before the day and the hours run to 24, so 2 January at 13:04:05 is written
    // 01/02/2022 13:04:05.
    EXPECT_EQ(StringExtensions::AddDateTime("hello", core::DateTime(2022, 1, 2, 13, 4, 5)),
              "<01/02/2022 13:04:05> hello");
}

TEST(StringExtensionsTest, ToEnumReadsExactNamesAndTreatsShortTextAsTheDefault) {
    // A single character is too short to be looked up as a name, so G gives Simple and does not
    // throw, just as empty text and a null pointer do.
    const struct {
        const char* text;
        BoxType value;
    } rows[] = {{"G", BoxType::Simple}, {"", BoxType::Simple}, {"Gold", BoxType::Gold}, {"Store", BoxType::Store}};
    for (const auto& row : rows) EXPECT_EQ(StringExtensions::ToEnum<BoxType>(row.text), row.value) << row.text;
    EXPECT_EQ(StringExtensions::ToEnum<BoxType>(static_cast<const std::string*>(nullptr)), BoxType::Simple);

    // Longer text has to match a name exactly: another case, extra letters and a trailing space
    // each throw.
    for (const char* unknown : {"gold", "Golden", "Gold "}) {
        EXPECT_THROW(StringExtensions::ToEnum<BoxType>(unknown), core::ArgumentException) << unknown;
    }
}

TEST(ReactiveCollectionExtensionsTest, FindsTheFirstMatchByIndex) {
    rx::ReactiveCollection<int> numbers{4, 7, 8, 7};
    // 7 at index 1 is the first value above 5; 8 also matches but comes later. The second 7, at
    // index 3, must not be the one FindIndex reports.
    EXPECT_EQ(ReactiveCollectionExtensions::Find(numbers, [](int n) { return n > 5; }), 7);
    EXPECT_EQ(ReactiveCollectionExtensions::FindIndex(numbers, [](int n) { return n == 7; }), 1);
    // With no match, Find gives an empty optional, so a stored value can never be mistaken for a
    // miss, and FindIndex gives -1.
    EXPECT_EQ(ReactiveCollectionExtensions::Find(numbers, [](int n) { return n > 8; }), std::nullopt);
    EXPECT_EQ(ReactiveCollectionExtensions::FindIndex(numbers, [](int n) { return n > 8; }), -1);
}

TEST(ReactiveCollectionExtensionsTest, RemoveAllRemovesNeighbouringMatchesOneAnnouncedRemovalAtATime) {
    rx::ReactiveCollection<int> numbers{1, 2, 2, 3, 2};
    std::vector<std::string> events;
    rx::Disposable removals = numbers.ObserveRemove().Subscribe([&](const rx::CollectionRemoveEvent<int>& e) {
        events.push_back("removed " + std::to_string(e.Value) + "@" + std::to_string(e.Index));
    });

    // The second callback gets each matching value before that item leaves the collection, which
    // is why every next entry below stands ahead of its removed entry.
    const int removed = ReactiveCollectionExtensions::RemoveAll(
        numbers, [](int n) { return n == 2; }, [&](int n) { events.push_back("next " + std::to_string(n)); });

    EXPECT_EQ(removed, 3);
    EXPECT_EQ(std::vector<int>(numbers.begin(), numbers.end()), (std::vector<int>{1, 3}));
    // Removing the 2 at index 1 moves its neighbour into index 1, so the walk must not step
    // forward after a removal or it would skip that one. The list is then 1, 3, 2, and the last 2
    // is removed at index 2.
    EXPECT_EQ(events,
              (std::vector<std::string>{"next 2", "removed 2@1", "next 2", "removed 2@1", "next 2", "removed 2@2"}));
    EXPECT_EQ(ReactiveCollectionExtensions::RemoveAll(numbers, [](int) { return false; }), 0);
}

TEST(ReactiveCollectionExtensionsTest, AMissingPredicateFailsWithItsMessage) {
    rx::ReactiveCollection<int> numbers{1};
    // A default-constructed std::function has no target, and calling it would throw
    // std::bad_function_call, so the helpers have to test it before use to give their own message.
    const std::function<bool(const int&)> missing;
    const std::function<void()> calls[] = {
        [&] { ReactiveCollectionExtensions::Find(numbers, missing); },
        [&] { ReactiveCollectionExtensions::FindIndex(numbers, missing); },
        [&] { ReactiveCollectionExtensions::RemoveAll(numbers, missing); },
        [&] { ReactiveCollectionExtensions::RemoveAll(numbers, missing, [](const int&) {}); },
    };
    for (const auto& call : calls) {
        try {
            call();
            // Marks the test as failed without throwing, so the handler below does not catch it
            // and the remaining calls still run.
            ADD_FAILURE() << "no failure";
        } catch (const core::Exception& e) {
            EXPECT_STREQ(e.what(), "[ReactiveCollectionExtensions] Predicate can't be null.");
        }
    }
    // A refused call must leave the collection as it was.
    EXPECT_EQ(numbers.Count(), 1);
}

// Builds one table row; isAvailable is not set here and keeps the default of the type.
SwitchableSkillsVo Row(ESwitchableSkillType type, int32_t id, int32_t level, std::string key) {
    SwitchableSkillsVo row;
    row.Type = type;
    row.SkillId = id;
    row.SkillLevel = level;
    row.Key = std::move(key);
    return row;
}

TEST(SwitchableSkillsSettingsTest, LooksUpTheFirstMatchingRowAndNamesWhatWasMissing) {
    // Both rows have the same type but differ in id, level and key, so a look-up by type has to
    // settle for the first, id 10.
    SwitchableSkillsSettings settings({Row(ESwitchableSkillType::AutoMerge, 10, 1, "automerge"),
                                       Row(ESwitchableSkillType::AutoMerge, 11, 2, "automerge2")});

    EXPECT_EQ(settings.GetByType(ESwitchableSkillType::AutoMerge).SkillId, 10);
    EXPECT_EQ(settings.GetById(11).Key, "automerge2");
    EXPECT_EQ(settings.GetTypeByKey("automerge2"), ESwitchableSkillType::AutoMerge);
    // Look-ups that return a type report a miss as None, whereas the ones that return a row have
    // nothing to hand back and throw, as the misses below show.
    EXPECT_EQ(settings.GetTypeByKey("other"), ESwitchableSkillType::None);
    EXPECT_EQ(settings.GetTypeBySkill(11, 2), ESwitchableSkillType::AutoMerge);
    // Id and level must match in the same row: id 11 has level 2 and level 1 belongs to id 10, so
    // this pair finds nothing.
    EXPECT_EQ(settings.GetTypeBySkill(11, 1), ESwitchableSkillType::None);

    // Rows are shared: availability set through a look-up stays on the table.
    settings.GetByType(ESwitchableSkillType::AutoMerge).isAvailable = true;
    EXPECT_TRUE(settings.skillsVo[0].isAvailable);

    const struct {
        std::function<void()> call;
        const char* message;
    } misses[] = {
        {[&] { settings.GetByType(ESwitchableSkillType::None); },
         "[SwitchableSkillsSettings] Can't find skill with type:None"},
        {[&] { settings.GetById(99); }, "[SwitchableSkillsSettings] Can't find skill with id:99"},
    };
    for (const auto& miss : misses) {
        try {
            miss.call();
            ADD_FAILURE() << "no failure for " << miss.message;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), miss.message);
        }
    }
}

struct RecordingImage {
    // Starts outside the range of 0 to 1, so a helper that never sets the fill cannot pass by
    // accident.
    float fill = -1.0f;
    void SetFillAmount(float value) { fill = value; }
};

TEST(ImageExtensionsTest, FillIsTheShareOfTheLevelUpAmountCappedAtFull) {
    const struct {
        int64_t experience;
        int64_t forLevelUp;
        float fill;
    } rows[] = {
        {0, 100, 0.0f},
        {25, 100, 0.25f},
        {100, 100, 1.0f},
        {250, 100, 1.0f},
        // A level-up amount of zero (or below) shows full, never NaN or infinity.
        {0, 0, 1.0f},
        {5, 0, 1.0f},
        {5, -10, 1.0f},
    };
    for (const auto& row : rows) {
        RecordingImage image;
        // 25 of 100 fills 0.25, while 250 of 100 is capped at 1.
        ImageExtensions::SetFillAmount(image, row.experience, row.forLevelUp);
        EXPECT_FALSE(std::isnan(image.fill));
        EXPECT_FLOAT_EQ(image.fill, row.fill) << row.experience << "/" << row.forLevelUp;
    }
}

TEST(ObservableSingleExtensionsTest, ToSingleDeliversOnlyTheFirstValueThenCompletes) {
    rx::Subject<int> source;
    std::vector<std::string> heard;
    // The handlers are given in the order value, error, completion; the null one means that this
    // test does not listen for errors.
    rx::Disposable subscription = ObservableSingleExtensions::ToSingle<int>(source).Subscribe(rx::Observer<int>{
        [&](const int& v) { heard.push_back(std::to_string(v)); }, nullptr, [&] { heard.push_back("done"); }});
    // The first value is delivered and completion follows at once, although source itself never
    // completes; 2 and 3 are then ignored.
    source.OnNext(1);
    source.OnNext(2);
    source.OnNext(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"1", "done"}));
}

TEST(ObservableSingleExtensionsTest, ToSinglePassesAnErrorOnAndStaysSilentOnAnEmptyCompletion) {
    rx::Subject<int> failing;
    std::vector<std::string> heard;
    rx::Disposable first = ObservableSingleExtensions::ToSingle<int>(failing).Subscribe(
        rx::Observer<int>{[&](const int&) { heard.push_back("value"); },
                          [&](std::exception_ptr) { heard.push_back("error"); }, [&] { heard.push_back("done"); }});
    // An error ends the stream: it is passed on once, with neither a value nor a completion beside
    // it.
    failing.OnError(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_EQ(heard, std::vector<std::string>{"error"});

    heard.clear();
    rx::Subject<int> empty;
    rx::Disposable second = ObservableSingleExtensions::ToSingle<int>(empty).Subscribe(
        rx::Observer<int>{[&](const int&) { heard.push_back("value"); }, nullptr, [&] { heard.push_back("done"); }});
    // A source that ends without a value gives the subscriber nothing at all, so code that waits
    // for the completion handler must not count on it being called.
    empty.OnCompleted();
    EXPECT_TRUE(heard.empty());
}

TEST(ObservableSingleExtensionsTest, ADisposedSubscriberHearsNothing) {
    rx::Subject<int> source;
    int heard = 0;
    rx::Disposable subscription =
        ObservableSingleExtensions::ToSingle<int>(source).Subscribe([&](const int&) { ++heard; });
    // Disposed before the first value arrives, so even that one must not be delivered.
    subscription.Dispose();
    source.OnNext(1);
    EXPECT_EQ(heard, 0);
}

struct SignalWatched {
    int Value = 0;
};

TEST(SignalListenerTest, CallsTheCallbackOnEverySignalUntilDisposed) {
    di::SignalBus bus;
    bus.DeclareSignal<SignalWatched>();
    int calls = 0;
    // The callback takes no argument: the listener learns that a signal was fired but not the
    // value it carried. The returned disposable is what ends the listening.
    rx::Disposable listening = SignalListener<SignalWatched>::Listen(bus, [&] { ++calls; });

    bus.Fire(SignalWatched{1});
    bus.Fire(SignalWatched{2});
    EXPECT_EQ(calls, 2);
    listening.Dispose();
    // Fired after Dispose, so the count has to stay at 2.
    bus.Fire(SignalWatched{3});
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace tindrel
