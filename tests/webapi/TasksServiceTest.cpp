/*
 * Pins down when a task list is used, ignored or erased, by running the service over in-memory
 * preferences and a clock set relative to one fixed end date. The first test plants raw text under
 * the service's key and calls Initialize; the second stores a list through SetTasks and reads it
 * back with another service over the same preferences and clock.
 */
#include "webapi/state/TasksService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "tests/support/core/ManualClock.h"

namespace tindrel::testing {
namespace {

// Must stay the same moment as the EndDate text in StoredList, or the comparison with
// ListEndingAt(End) fails.
const core::DateTime End(2030, 1, 2, 3, 4, 5);
constexpr const char* StoredList = R"({"Tasks":[{"Key":"merge10","Reward":3}],"EndDate":"2030-01-02 03:04:05"})";

TasksReply ListEndingAt(core::DateTime end) {
    TasksReply reply;
    reply.Tasks.emplace_back("merge10", 3);
    reply.TasksUpdateAt = end;
    return reply;
}

TEST(TasksServiceTest, AStoredListIsTakenOnlyWhileCurrentAndDroppedOnlyWhenUnreadable) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        // The end second is inclusive: at 0 the list is still current, at 1 it is not.
        int64_t secondsAfterEnd;
        bool actual;
        bool keyKept;
        bool logged;
    };
    const Case cases[] = {
        {"nothing stored", std::nullopt, -10, false, false, false},
        {"current", StoredList, -10, true, true, false},
        {"at its end second", StoredList, 0, true, true, false},
        {"out of date: ignored but kept", StoredList, 1, false, true, false},
        {"not JSON", std::string("{oops"), -10, false, false, true},
        {"end date not a date", std::string(R"({"Tasks":[],"EndDate":"soon"})"), -10, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs::MemoryPlayerPrefs prefs;
        if (c.stored) prefs.SetString(TasksService::TasksKey, *c.stored);
        testing::ManualClock clock(End.AddSeconds(c.secondsAfterEnd));
        TasksService service(prefs, clock);
        core::LogCapture log;

        service.Initialize();

        EXPECT_EQ(service.IsTasksActual(), c.actual);
        EXPECT_EQ(service.GetTasks().has_value(), c.actual);
        // The optional is empty in the other cases and must not be dereferenced there.
        if (c.actual) {
            EXPECT_EQ(*service.GetTasks(), ListEndingAt(End));
        }
        EXPECT_EQ(prefs.HasKey(TasksService::TasksKey), c.keyKept);
        EXPECT_EQ(log.Contains("[TasksService] Can't read json with tasks."), c.logged);
    }
}

TEST(TasksServiceTest, SetTasksKeepsACurrentListForTheNextRunAndForgetsAPastOne) {
    prefs::MemoryPlayerPrefs prefs;
    testing::ManualClock clock(End.AddSeconds(-60));
    TasksService service(prefs, clock);
    service.SetTasks(ListEndingAt(End));
    EXPECT_TRUE(service.IsTasksActual());

    TasksService nextRun(prefs, clock);
    nextRun.Initialize();
    ASSERT_TRUE(nextRun.IsTasksActual());
    EXPECT_EQ(nextRun.GetTasks()->TasksUpdateAt, End);
    EXPECT_EQ(*nextRun.GetTasks(), ListEndingAt(End));

    // The end passes: the list is no longer actual, though still held.
    clock.AdvanceSeconds(61);
    // The clock began 60 seconds before the end, so 61 more put it one second past.
    EXPECT_FALSE(service.IsTasksActual());

    // Unlike Initialize, which leaves an out-of-date list stored, handing in a past list erases
    // both the held copy and the key.
    service.SetTasks(ListEndingAt(End));
    EXPECT_FALSE(service.IsTasksActual());
    EXPECT_FALSE(service.GetTasks().has_value());
    EXPECT_FALSE(prefs.HasKey(TasksService::TasksKey));
}

}  // namespace
}  // namespace tindrel::testing
