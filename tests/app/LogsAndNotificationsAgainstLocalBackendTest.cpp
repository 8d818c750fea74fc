// The remote log sender and the local notifications of the headless game
// against the local backend served in this process: log lines reach the
// backend's log table in batches with every secret masked, and notifications
// are scheduled on the game's (the backend's) clock and cancelled when the
// game comes back to the foreground.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/signals/SignalScheduleOfflineEarningsNotification.h"
#include "monetisation/logs/LogglyService.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/IDeviceInfo.h"
#include "platform/sdk/notifications/ScheduledNotifications.h"
#include "tests/app/HeadlessGameAgainstBackend.h"
#include "webapi/api/ValtorApi.h"

namespace tindrel::testing {
namespace {

constexpr std::int64_t Hour = 3'600'000;
constexpr std::int64_t Day = 24 * Hour;

// Set before the fixture composes the project, which reads it.
struct LogIntakeToken {
    ScopedEnvironment Token{"TINDREL_LOG_INTAKE_TOKEN", LocalLogToken};
};

class LogsAndNotificationsAgainstLocalBackend : private LogIntakeToken, public GameAgainstLocalBackend {
protected:
    std::vector<std::string> Stored(const std::string& like) {
        auto lock = Backend.Db().Lock();
        auto rows = Backend.Db().Prepare("SELECT record FROM log_records WHERE message LIKE ?1 ORDER BY id");
        rows.Bind(1, like);
        std::vector<std::string> records;
        while (rows.Step()) records.push_back(rows.Text(0));
        return records;
    }
    sdk::ScheduledNotifications& Notifications() {
        return *Application.Project().Container().Resolve<sdk::ScheduledNotifications>();
    }
    const sdk::ScheduledNotification* Pending(const std::string& callbackData) {
        for (const auto& n : Notifications().Pending()) {
            if (n.Params.CallbackData == callbackData) return &n;
        }
        return nullptr;
    }
};

TEST_F(LogsAndNotificationsAgainstLocalBackend, AThousandLogLinesReachTheBackendInBatchesWithNoSecretInThem) {
    ASSERT_TRUE(Until([&] { return Composition.IsPlayable(); }));
    ASSERT_TRUE(Settle());
    di::Container& project = Application.Project().Container();
    auto logs = std::dynamic_pointer_cast<LogglyService>(project.Resolve<ILogglyService>());
    ASSERT_TRUE(logs && logs->IsShipping());
    const std::string token = project.Resolve<ValtorApi>()->Token();
    ASSERT_FALSE(token.empty());
    const std::string device = project.Resolve<engine::IDeviceInfo>()->DeviceUniqueIdentifier();
    const std::int64_t requestsBefore = logs->Counts().Requests;

    for (int i = 0; i < 1000; ++i) {
        core::Log::Info("EndToEnd", "line " + std::to_string(i) + " token " + token + " key " + LocalKey + " device " +
                                        device + R"( {"Email":"player@mail.example"})");
    }
    ASSERT_TRUE(Until([&] { return Stored("[EndToEnd] line %").size() == 1000; })) << Stored("[EndToEnd] %").size();
    const std::int64_t requests = logs->Counts().Requests - requestsBefore;
    EXPECT_LT(requests, 100) << "the lines went in batches";

    const auto records = Stored("[EndToEnd] line %");
    EXPECT_NE(records.front().find("[EndToEnd] line 0 token *** key *** device ***"), std::string::npos)
        << records.front();
    for (const std::string& record : records) {
        for (const std::string& secret : {token, std::string(LocalKey), device, std::string("player@mail.example"),
                                          std::string(LocalLogToken)}) {
            ASSERT_EQ(record.find(secret), std::string::npos) << record;
        }
        ASSERT_EQ(record.find("deviceUid"), std::string::npos) << record;
    }
}

TEST_F(LogsAndNotificationsAgainstLocalBackend, NotificationsFollowTheGamesClockAndFocus) {
    ASSERT_TRUE(Until([&] { return Composition.IsPlayable(); }));
    ASSERT_TRUE(Settle());
    // The day's quests came at start: the notification falls on the backend's next midnight.
    const sdk::ScheduledNotification* quests = Pending("dailyquests");
    ASSERT_TRUE(quests);
    EXPECT_EQ(quests->DueMilliseconds, (LocalStartMilliseconds / Day + 1) * Day);

    // The player leaves with cats on the track: offline earnings are full in two hours.
    Application.SetFocus(false);
    Frame();
    Application.Project().Container().Bus().Fire(SignalScheduleOfflineEarningsNotification(7200));
    const sdk::ScheduledNotification* offline = Pending("offlineearning");
    ASSERT_TRUE(offline);
    const std::int64_t due = offline->DueMilliseconds;
    // The game's clock follows the backend's within its once-a-second step.
    EXPECT_LT(due - Backend.Now(), 2 * Hour + 5000);
    EXPECT_GT(due - Backend.Now(), 2 * Hour - 5000);

    // An hour away by the game's clock: nothing is due yet; coming back cancels it.
    AwayMilliseconds = Hour;
    Frame();
    EXPECT_TRUE(Notifications().Due().empty());
    Application.SetFocus(true);
    ASSERT_TRUE(Until([&] { return Pending("offlineearning") == nullptr; }));
    EXPECT_TRUE(Pending("dailyquests")) << "only the offline-earnings one is cancelled";
}

}  // namespace
}  // namespace tindrel::testing
