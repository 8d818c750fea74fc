/*
 * Pins down when a record's OnBeforeWrite and OnAfterRead hooks run and what a failing one does.
 * Event and EventList append to a shared log as they are written and read, so a test can compare
 * the exact order of calls. StoredDecimal instead shows a hook converting between a live value and
 * its stored text. The fixture empties the log before each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/json/JsonException.h"
#include "platform/json/JsonRecord.h"

namespace tindrel::json {
namespace {

// Shared by the hooks of Event and EventList. A test that checks two phases has to clear it in
// between.
std::vector<std::string> gHookLog;

// A value kept in a derived member and stored as text, restored after reading
// and refreshed before writing (the way decimal mantissas are stored).
struct StoredDecimal {
    std::int64_t Mantissa = 0;  // live value, not written
    std::string bigInt;
    std::int32_t decimalCount = 0;

    void OnBeforeWrite() { bigInt = std::to_string(Mantissa); }
    // Missing text gives 0 instead of reaching std::stoll, which throws on an empty string.
    void OnAfterRead() { Mantissa = bigInt.empty() ? 0 : std::stoll(bigInt); }

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("bigInt", &StoredDecimal::bigInt),
                            json::Field("decimalCount", &StoredDecimal::decimalCount));
    }
};

struct Event {
    std::string Name;
    std::int32_t LifeType = 0;

    void OnBeforeWrite() { gHookLog.push_back("write " + Name); }
    void OnAfterRead() {
        // Logged before the throw below, so a failing hook still leaves its entry.
        gHookLog.push_back("read " + Name);
        if (Name == "Weekly") throw core::ArgumentException("Unknown life type Weekly");
    }

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Name", &Event::Name), json::Field("LifeType", &Event::LifeType));
    }
};

struct EventList {
    std::string Name;
    std::vector<Event> Events;

    void OnBeforeWrite() { gHookLog.push_back("write " + Name); }
    void OnAfterRead() { gHookLog.push_back("read " + Name); }

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Name", &EventList::Name), json::Field("Events", &EventList::Events));
    }
};

// Inherits its base's hook: it runs once, for the derived record.
struct NamedEventList : EventList {
    std::int32_t Extra = 0;
    static constexpr auto JsonFields() {
        return json::Fields(json::Base<EventList>(), json::Field("Extra", &NamedEventList::Extra));
    }
};

class JsonHooksTest : public ::testing::Test {
protected:
    void SetUp() override { gHookLog.clear(); }
};

TEST_F(JsonHooksTest, StoredFormIsRefreshedBeforeWriteAndRestoredAfterRead) {
    StoredDecimal value;
    value.Mantissa = 12345;
    value.decimalCount = 2;

    EXPECT_EQ(ToText(value), R"({"bigInt":"12345","decimalCount":2})");
    // The hook ran on a copy: the caller's record is not changed by writing.
    EXPECT_EQ(value.bigInt, "");

    StoredDecimal restored;
    FromText(R"({"bigInt":"-987","decimalCount":1})", restored);
    EXPECT_EQ(restored.Mantissa, -987);

    StoredDecimal empty;
    empty.Mantissa = 5;
    // The hook runs although "bigInt" is absent. The text is still empty, so the earlier Mantissa
    // of 5 becomes 0 instead of surviving as an absent member would.
    FromText(R"({"decimalCount":3})", empty);
    EXPECT_EQ(empty.Mantissa, 0);
    EXPECT_EQ(empty.decimalCount, 3);
}

TEST_F(JsonHooksTest, ChildrenAreRestoredBeforeTheirParentAndWrittenAfterIt) {
    EventList list;
    list.Name = "list";
    list.Events = {{"a", 0}, {"b", 1}};

    const std::string text = ToText(list);
    // The parent goes first, so its hook can still prepare the members that are about to be
    // written.
    EXPECT_EQ(gHookLog, (std::vector<std::string>{"write list", "write a", "write b"}));

    gHookLog.clear();
    EventList restored;
    FromText(text, restored);
    // Reading reverses the nesting: by the time the list's hook runs, its events are complete.
    EXPECT_EQ(gHookLog, (std::vector<std::string>{"read a", "read b", "read list"}));
}

TEST_F(JsonHooksTest, InheritedHookRunsOnceForTheDerivedRecord) {
    NamedEventList list;
    FromText(R"({"Name":"n","Extra":2})", list);

    // A second "read n" would mean that the hook ran once for the base part and again for the
    // whole record.
    EXPECT_EQ(gHookLog, (std::vector<std::string>{"read n"}));
    EXPECT_EQ(list.Extra, 2);
}

TEST_F(JsonHooksTest, HookFailureIsAReadErrorAtTheRecordKeepingTheCause) {
    EventList list;
    try {
        FromText(R"({"Name":"list","Events":[{"Name":"Day"},{"Name":"Weekly"}]})", list);
        FAIL() << "an unknown life type was accepted";
    } catch (const JsonException& error) {
        // The path points at the element, not at one of its members, because the hook judges the
        // record as a whole.
        EXPECT_STREQ(error.what(), "Events[1]: Unknown life type Weekly");
        try {
            // Does nothing when no cause is attached, in which case the FAIL below is reached.
            std::rethrow_if_nested(error);
            FAIL() << "the hook's own error was lost";
        } catch (const core::ArgumentException& cause) {
            EXPECT_EQ(cause.Message(), "Unknown life type Weekly");
        }
    }
    // The parent's hook does not run after a failed child.
    EXPECT_EQ(gHookLog, (std::vector<std::string>{"read Day", "read Weekly"}));
}

TEST_F(JsonHooksTest, HookRunsForEveryFilledRecordEvenWithoutMembers) {
    EventList list;
    FromText(R"({"Events":[{}]})", list);

    // The first entry is the empty event and the second the list. Both names are blank because
    // neither object gave one.
    EXPECT_EQ(gHookLog, (std::vector<std::string>{"read ", "read "}));
}

}  // namespace
}  // namespace tindrel::json
