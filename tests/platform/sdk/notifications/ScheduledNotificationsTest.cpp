#include <gtest/gtest.h>

#include <cstdint>

#include "platform/sdk/notifications/ScheduledNotifications.h"

namespace tindrel::sdk {
namespace {

LocalNotificationParams Params(int32_t id, int64_t delayMs, const char* data = "") {
    LocalNotificationParams params;
    params.Id = id;
    params.Delay = core::TimeSpan::FromMilliseconds(delayMs);
    params.CallbackData = data;
    return params;
}

TEST(ScheduledNotifications, NotificationsFallDueOnTheGivenClockAndAnIdIsScheduledOnce) {
    int64_t now = 1'000;
    ScheduledNotifications list([&now] { return now; });
    ASSERT_TRUE(list.SendCustom(Params(1, 500)));
    ASSERT_TRUE(list.SendCustom(Params(2, 2'000)));
    ASSERT_TRUE(list.SendCustom(Params(1, 3'000, "again")));
    ASSERT_EQ(list.Pending().size(), 2u);
    EXPECT_EQ(list.Find(1)->DueMilliseconds, 4'000) << "the same id replaced";
    EXPECT_TRUE(list.Due().empty());
    now = 3'000;
    ASSERT_EQ(list.Due().size(), 1u);
    EXPECT_EQ(list.Due().front().Params.Id, 2);
    list.Cancel(2);
    list.Cancel(99);
    EXPECT_EQ(list.Pending().size(), 1u);
}

TEST(ScheduledNotifications, ATapOpensTheAppOnceAndAFullListRefusesMore) {
    ScheduledNotifications list([] { return int64_t{0}; });
    for (int32_t id = 0; id < static_cast<int32_t>(ScheduledNotifications::MaxPending); ++id) {
        ASSERT_TRUE(list.SendCustom(Params(id, 10, "data")));
    }
    EXPECT_FALSE(list.SendCustom(Params(1000, 10)));
    EXPECT_TRUE(list.SendCustom(Params(3, 20))) << "a pending id is still replaced";
    EXPECT_FALSE(list.Tap(1000));
    EXPECT_FALSE(list.TakeOpenedCallbackData());
    ASSERT_TRUE(list.Tap(5));
    EXPECT_EQ(list.Find(5), nullptr);
    EXPECT_EQ(list.TakeOpenedCallbackData(), "data");
    EXPECT_FALSE(list.TakeOpenedCallbackData()) << "read once";
}

}  // namespace
}  // namespace tindrel::sdk
