#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/signals/SignalAppFocus.h"
#include "foundation/signals/SignalFreeSpinsAvailableIn.h"
#include "foundation/signals/SignalHardCurrencyLeaderboardList.h"
#include "foundation/signals/SignalOpenedFromNotification.h"
#include "foundation/signals/SignalQuestsReply.h"
#include "foundation/signals/SignalScheduleOfflineEarningsNotification.h"
#include "foundation/storage/DataService.h"
#include "foundation/storage/StoredKeys.h"
#include "monetisation/notifications/AndroidNotificationDataFactory.h"
#include "monetisation/notifications/AndroidNotificationService.h"
#include "monetisation/notifications/NotificationsManager.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "platform/sdk/notifications/ScheduledNotifications.h"
#include "tests/support/foundation/EchoLocalization.h"
#include "tests/support/foundation/ManualTimeProvider.h"

namespace tindrel::testing {
namespace {

// Times in these tests are in milliseconds, like those of the game's clock.
constexpr int64_t Minute = 60'000;
constexpr int64_t Hour = 60 * Minute;
// 2030-01-02 00:00:00 UTC.
constexpr int64_t Midnight = 1893542400000;

// The texts are the keys themselves (EchoLocalization), so a key may carry the placeholder.
std::shared_ptr<NotificationSettings> Settings(int32_t tournamentOffset = -120) {
    auto settings = std::make_shared<NotificationSettings>();
    // The tournament entry stands last because one test removes it with pop_back.
    settings->Settings = {{AlertType::FreeSpinsAvailable, "spins.title", "spins.text"},
                          {AlertType::QuestsUpdated, "quests.title", "quests.text"},
                          {AlertType::OffileEarningsMaxedOut, "offline.title", "offline full{0}"},
                          {AlertType::TournamentClosing, "tournament.title", "closes in {0} hours"}};
    // A negative offset means before the leaderboard's update: -120 is two hours ahead of it.
    settings->TournamentCloseAlertOffsetInMinutes = tournamentOffset;
    return settings;
}

// The manager over the scheduled-notifications stand-in on a manual game clock,
// with stored preferences that outlive one rig (a later run).
struct NotificationsRig {
    explicit NotificationsRig(std::shared_ptr<prefs::MemoryPlayerPrefs> prefs = std::make_shared<prefs::MemoryPlayerPrefs>(),
                              std::shared_ptr<NotificationSettings> settings = Settings())
        : Prefs(std::move(prefs)) {
        // The plus turns each lambda into a plain function pointer. Every lambda has its own type,
        // and the braced list needs a single one.
        for (auto declare : {+[](di::SignalBus& b) { b.DeclareSignal<SignalAppFocus>(); },
                             +[](di::SignalBus& b) { b.DeclareSignal<SignalScheduleOfflineEarningsNotification>(); },
                             +[](di::SignalBus& b) { b.DeclareSignal<SignalQuestsReply>(); },
                             +[](di::SignalBus& b) { b.DeclareSignal<SignalFreeSpinsAvailableIn>(); },
                             +[](di::SignalBus& b) { b.DeclareSignal<SignalHardCurrencyLeaderboardList>(); },
                             +[](di::SignalBus& b) { b.DeclareSignal<SignalOpenedFromNotification>(); }}) {
            declare(*Bus);
        }
        Data = std::make_shared<DataService>(Prefs);
        // The plugin reads the same manual clock as the manager, through its own copy of the
        // shared pointer, so moving the clock moves both.
        Plugin = std::make_shared<sdk::ScheduledNotifications>([time = Time] { return time->NetworkTimeMM().Value(); });
        auto service = std::make_shared<AndroidNotificationService>(
            Plugin, std::make_shared<AndroidNotificationDataFactory>(settings));
        Manager = std::make_shared<NotificationsManager>(Bus, Data, std::make_shared<EchoLocalization>(), settings,
                                                         service, Time);
        // Subscribed before Initialize, so a signal fired during it would be recorded too.
        Opened = Bus->Subscribe<SignalOpenedFromNotification>(
            [this](const SignalOpenedFromNotification& s) { OpenedWith.push_back(s.CallbackData); });
        Manager->Initialize();
    }
    ~NotificationsRig() { Manager->Dispose(); }

    // Expects exactly one pending notification and returns a reference into the plugin's list, so
    // use the result before firing a signal that changes the list.
    const sdk::ScheduledNotification& Only() {
        EXPECT_EQ(Plugin->Pending().size(), 1u);
        return Plugin->Pending().front();
    }
    // Measured from the clock as it stands now, so the value shrinks if a test moves the clock
    // after scheduling.
    int64_t DueIn() { return Only().DueMilliseconds - Time->NetworkTimeMM().Value(); }

    core::LogCapture Log;
    std::shared_ptr<prefs::MemoryPlayerPrefs> Prefs;
    std::shared_ptr<di::SignalBus> Bus = std::make_shared<di::SignalBus>();
    // Starts at ten in the morning, well away from the midnight that the quests depend on.
    std::shared_ptr<ManualTimeProvider> Time = std::make_shared<ManualTimeProvider>(Midnight + 10 * Hour);
    std::shared_ptr<DataService> Data;
    std::shared_ptr<sdk::ScheduledNotifications> Plugin;
    std::shared_ptr<NotificationsManager> Manager;
    rx::Disposable Opened;
    std::vector<std::string> OpenedWith;
};

TEST(NotificationsManager, OfflineEarningsAreDueAtTheirMaximumAndCancelledWhenTheGameComesBack) {
    NotificationsRig rig;
    rig.Bus->Fire(SignalAppFocus(false));
    rig.Bus->Fire(SignalScheduleOfflineEarningsNotification(7200));
    const auto& pending = rig.Only();
    // The signal gives seconds: 7200 of them are two hours.
    EXPECT_EQ(rig.DueIn(), 2 * Hour);
    EXPECT_EQ(pending.Params.Title, "offline.title");
    // The text of this kind is "offline full{0}", and its placeholder is filled with nothing.
    EXPECT_EQ(pending.Params.Message, "offline full");
    EXPECT_EQ(pending.Params.CallbackData, "offlineearning");
    EXPECT_EQ(pending.Params.LargeIcon, "app_icon");

    // One hour on, the notification is not yet due, so its absence below comes from the cancelling
    // and not from its time having come.
    rig.Time->SetMilliseconds(rig.Time->NetworkTimeMM().Value() + Hour);
    rig.Bus->Fire(SignalAppFocus(true));
    EXPECT_TRUE(rig.Plugin->Pending().empty());
    // The stored list is emptied, not removed: a missing key would give "absent".
    EXPECT_EQ(rig.Data->GetString(StoredKeys::OfflineEarningAlertIds, "absent"), "");
    EXPECT_TRUE(rig.OpenedWith.empty());
    EXPECT_TRUE(rig.Log.Contains("[NotificationsWrapper] OnAppFocus(false) -> alertCallbackData is null"));
}

TEST(NotificationsManager, TheQuestsNotificationFallsOnTheNextMidnightOfTheGamesClock) {
    struct Case {
        int64_t Now;
        int64_t DueIn;
    };
    // At 23:30 half an hour is left, and at 00:10 it is 23 hours and 50 minutes. Exactly at
    // midnight the next one counts, a full day ahead, not the present moment.
    for (const Case c : {Case{Midnight + 23 * Hour + 30 * Minute, 30 * Minute},
                         Case{Midnight + 10 * Minute, 23 * Hour + 50 * Minute}, Case{Midnight, 24 * Hour}}) {
        NotificationsRig rig;
        rig.Time->SetMilliseconds(c.Now);
        rig.Bus->Fire(SignalQuestsReply());
        EXPECT_EQ(rig.DueIn(), c.DueIn) << c.Now;
        EXPECT_EQ(rig.Only().Params.CallbackData, "dailyquests");
    }
}

TEST(NotificationsManager, TheTournamentNotificationComesItsOffsetBeforeTheUpdateOrNotAtAll) {
    struct Case {
        int32_t Offset;
        int64_t UpdateIn;
        std::optional<int64_t> DueIn;
        const char* Text;
    };
    // An update in 5 hours with an offset of -120 is due in 3 hours. The text shows whole hours,
    // cut off: 90 minutes read as 1 and 30 as 0. An update in 90 minutes would be due 30 minutes
    // ago, and one in 120 minutes right now; neither is scheduled.
    const Case cases[] = {
        {-120, 5 * Hour, 3 * Hour, "closes in 2 hours"},
        {-90, 5 * Hour, 5 * Hour - 90 * Minute, "closes in 1 hours"},
        {-30, 5 * Hour, 5 * Hour - 30 * Minute, "closes in 0 hours"},
        {-120, 90 * Minute, std::nullopt, nullptr},
        {-120, 120 * Minute, std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        NotificationsRig rig(std::make_shared<prefs::MemoryPlayerPrefs>(), Settings(c.Offset));
        HardCurrencyLeaderboardReply reply;
        // The reply holds a point in time on the game's clock, not a span, so the wait is added to
        // now.
        reply.UpdateAt = rig.Time->NetworkTimeMM().Value() + c.UpdateIn;
        rig.Bus->Fire(SignalHardCurrencyLeaderboardList(reply));
        if (!c.DueIn) {
            EXPECT_TRUE(rig.Plugin->Pending().empty()) << c.UpdateIn;
            EXPECT_TRUE(rig.Log.Contains("TryScheduleTournamentClosingAlert(...) -> totalMinutes("));
            continue;
        }
        EXPECT_EQ(rig.DueIn(), *c.DueIn) << c.Offset;
        EXPECT_EQ(rig.Only().Params.Message, c.Text);
        EXPECT_EQ(rig.Only().Params.CallbackData, "tournamentclosing");
    }
}

TEST(NotificationsManager, EachKindKeepsOnePendingAndIdsCountOnFromElevenAcrossRuns) {
    auto prefs = std::make_shared<prefs::MemoryPlayerPrefs>();
    // Fires the signal with a moment the given time ahead, so that each call asks for a new
    // free-spins notification.
    const auto spinsIn = [](NotificationsRig& rig, int64_t ms) {
        rig.Bus->Fire(
            SignalFreeSpinsAvailableIn(core::DateTime::FromUnixMilliseconds(rig.Time->NetworkTimeMM().Value() + ms)));
    };
    {
        NotificationsRig rig(prefs);
        spinsIn(rig, Hour);
        EXPECT_EQ(rig.Only().Params.Id, 11);
        spinsIn(rig, 2 * Hour);
        EXPECT_EQ(rig.Only().Params.Id, 12) << "the second cancels the first";
        EXPECT_EQ(rig.DueIn(), 2 * Hour);
        rig.Bus->Fire(SignalQuestsReply());
        EXPECT_EQ(rig.Plugin->Pending().size(), 2u) << "another kind is pending beside it";
        // Ids are shared by the kinds: free spins took 11 and 12, and the quests took 13.
        EXPECT_EQ(rig.Data->GetInt(StoredKeys::LastAlertId), 13);
        // Only the pending id is kept for this kind; the cancelled 11 has left the list.
        EXPECT_EQ(rig.Data->GetString(StoredKeys::FreeSpinsAvailableAlertIds), "12");
    }
    // A later run: the phone still holds the earlier run's notification.
    NotificationsRig later(prefs);
    // The new rig's plugin starts empty, so the notification with id 12 is put back by hand. The
    // manager knows it only from the stored list, and must cancel it before 14 is scheduled for
    // Only to find a single one.
    sdk::LocalNotificationParams left;
    left.Id = 12;
    left.CallbackData = "freespins";
    later.Plugin->SendCustom(left);
    spinsIn(later, Hour);
    EXPECT_EQ(later.Only().Params.Id, 14);
    EXPECT_TRUE(later.Log.Contains("[NotificationsWrapper] Initilize() -> last alert id is: 13"));
}

TEST(NotificationsManager, AnAppOpenedByTappingANotificationReportsItOnce) {
    NotificationsRig rig;
    rig.Bus->Fire(SignalQuestsReply());
    ASSERT_TRUE(rig.Plugin->Tap(rig.Only().Params.Id));
    rig.Bus->Fire(SignalAppFocus(true));
    // The second return to the app has no new tap behind it, so the place must not be reported
    // again.
    rig.Bus->Fire(SignalAppFocus(true));
    EXPECT_EQ(rig.OpenedWith, std::vector<std::string>{"dailyquests"});
    EXPECT_TRUE(rig.Log.Contains("[NotificationsWrapper] OnAppFocus(true) -> alertCallbackData is: dailyquests"));
}

TEST(NotificationsManager, AStoredIdThatIsNoNumberIsSkippedAndTheOthersAreCancelled) {
    auto prefs = std::make_shared<prefs::MemoryPlayerPrefs>();
    // Splits into 5, x7, an empty piece, 6 and another empty piece. Only 5 and 6 are ids.
    prefs->SetString(std::string(StoredKeys::OfflineEarningAlertIds), "5|x7||6|");
    NotificationsRig rig(prefs);
    for (int32_t id : {5, 6, 7}) {
        sdk::LocalNotificationParams params;
        params.Id = id;
        rig.Plugin->SendCustom(params);
    }
    rig.Bus->Fire(SignalAppFocus(true));
    ASSERT_EQ(rig.Plugin->Pending().size(), 1u);
    // A parser that skipped the "x" would have cancelled 7 as well.
    EXPECT_EQ(rig.Only().Params.Id, 7) << "only the ids that read as numbers were this kind's";
    EXPECT_TRUE(rig.Log.Contains("A stored notification id is not a number"));
    EXPECT_EQ(NotificationsManager::ParseIds("12|13"), (std::vector<int32_t>{12, 13}));
}

TEST(NotificationsManager, WhatCannotBeScheduledIsLoggedAndSkipped) {
    auto settings = Settings();
    settings->Settings.pop_back();  // no entry for the tournament
    NotificationsRig rig(std::make_shared<prefs::MemoryPlayerPrefs>(), settings);
    HardCurrencyLeaderboardReply reply;
    // Far enough ahead for the default offset, so the missing entry is the only reason why nothing
    // is scheduled.
    reply.UpdateAt = rig.Time->NetworkTimeMM().Value() + 5 * Hour;
    rig.Bus->Fire(SignalHardCurrencyLeaderboardList(reply));
    EXPECT_TRUE(rig.Log.Contains("[NotificationSettings] There is no such notification for type: TournamentClosing"));

    // A clock at zero counts as not set. There is no midnight to work out from it, so the quests
    // are skipped.
    rig.Time->SetMilliseconds(0);
    rig.Bus->Fire(SignalQuestsReply());
    EXPECT_TRUE(rig.Log.Contains("The game's clock is not set yet"));
    EXPECT_TRUE(rig.Plugin->Pending().empty());
    // Covers both attempts: neither the missing entry nor the unset clock may use up an id.
    EXPECT_FALSE(rig.Data->Has(StoredKeys::LastAlertId)) << "no id was handed out";
}

}  // namespace
}  // namespace tindrel::testing
