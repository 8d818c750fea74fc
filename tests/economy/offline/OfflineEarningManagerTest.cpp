/*
 * Drives the offline earning manager through focus signals, a hand-set clock and a preferences
 * file on disk. Losing focus stores the leave time. Regaining it asks for the server time, and the
 * answer turns the absence into a span in seconds, which the earning service prices and a queued
 * window offers for claiming. The leave time is used up by a counted return, while an open window,
 * an unreachable network or a silent clock leaves it stored for later. The rig answers time
 * requests at once, so most tests see the full result as soon as Away returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/offline/OfflineEarningManager.h"
#include "foundation/content/economy/OfflineEarningDatabase.h"
#include "foundation/interfaces/WindowTypes.h"
#include "foundation/signals/SignalAppFocus.h"
#include "foundation/signals/SignalOfflineEarningClaimed.h"
#include "foundation/signals/SignalScheduleOfflineEarningsNotification.h"
#include "foundation/signals/SignalSyncTime.h"
#include "foundation/signals/SignalTimeUpdated.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/DataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/HeadlessReachability.h"
#include "tests/support/economy/EconomyFakes.h"
#include "tests/support/economy/RecordingPopUpQueue.h"
#include "tests/support/foundation/ManualTimeProvider.h"
#include "tests/support/foundation/PersistenceRig.h"

namespace tindrel::testing {
namespace {

// Pays 10 coins a second of the span it is asked for.
class TenPerSecond final : public IOfflineEarningService {
public:
    Currency FastForward(int64_t seconds, PlayerProfile&) override {
        Spans.push_back(seconds);
        return Currency(ECurrencyType::Soft, mpz_class(10) * seconds);
    }
    // One entry for each call, so an empty list means that the manager never asked for a payment.
    std::vector<int64_t> Spans;
};

// Min 60 s, max 3600 s, Ads x2, Hard x3 for 50. The store is a preferences file,
// so a test can reopen it as a restarted game would.
struct OfflineRig {
    // Must come before Data, whose initializer already opens a store in this folder.
    PrefsFolder Folder;
    std::shared_ptr<di::SignalBus> Bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<ManualTimeProvider> Clock = std::make_shared<ManualTimeProvider>(1'700'000'000'000);
    std::shared_ptr<PlayerProfile> Profile = std::make_shared<PlayerProfile>();
    std::shared_ptr<TenPerSecond> Earnings = std::make_shared<TenPerSecond>();
    std::shared_ptr<RecordingPopUpQueue> PopUps = std::make_shared<RecordingPopUpQueue>();
    std::shared_ptr<FixedTutorial> Tutorial = std::make_shared<FixedTutorial>();
    std::shared_ptr<OfflineEarningDatabase> Settings = std::make_shared<OfflineEarningDatabase>();
    std::shared_ptr<engine::HeadlessReachability> Reachability = std::make_shared<engine::HeadlessReachability>();
    std::shared_ptr<DataService> Data = OpenStore();
    std::shared_ptr<OfflineEarningManager> Manager;
    std::vector<mpz_class> Claimed;
    std::vector<int32_t> Reminders;
    int SyncRequests = 0;
    rx::CompositeDisposable Subscriptions;

    // Signals are declared and the rig's own listeners are attached before the manager starts, so
    // nothing it fires is missed.
    OfflineRig() {
        Bus->DeclareSignal<SignalAppFocus>();
        Bus->DeclareSignal<SignalWindowOpen>();
        Bus->DeclareSignal<SignalTimeUpdated>();
        Bus->DeclareSignal<SignalSyncTime>();
        Bus->DeclareSignal<SignalOfflineEarningClaimed>();
        Bus->DeclareSignal<SignalScheduleOfflineEarningsNotification>();
        Settings->SetOfflineEarningVo(OfflineEarningVo{60, 3600, 2, 3, 50});
        // The server clock answers every sync request at once.
        Subscriptions.Add(Bus->Subscribe<SignalSyncTime>([this] {
            ++SyncRequests;
            Bus->Fire(SignalTimeUpdated{});
        }));
        Subscriptions.Add(Bus->Subscribe<SignalOfflineEarningClaimed>(
            [this](const SignalOfflineEarningClaimed& s) { Claimed.push_back(s.Amount); }));
        Subscriptions.Add(Bus->Subscribe<SignalScheduleOfflineEarningsNotification>(
            [this](const SignalScheduleOfflineEarningsNotification& s) { Reminders.push_back(s.MaxOfflineTime); }));
        Manager = std::make_shared<OfflineEarningManager>(Data, Profile, Earnings, PopUps, Bus, Tutorial, Settings,
                                                          Clock, Reachability);
        Manager->Initialize();
    }
    ~OfflineRig() { Manager->Dispose(); }

    // Each call builds a new service over the same folder, so it sees what has reached the file
    // and not what another instance holds in memory.
    std::shared_ptr<DataService> OpenStore() const { return std::make_shared<DataService>(Folder.Open()); }

    // Leaves at the current clock time, moves the clock and returns. A negative value models a
    // device clock that was set back.
    void Away(int64_t milliseconds) {
        Bus->Fire(SignalAppFocus(false));
        Clock->SetMilliseconds(Clock->NetworkTimeMM().Value() + milliseconds);
        Bus->Fire(SignalAppFocus(true));
    }
    void OpenWindow() { Bus->Fire(SignalWindowOpen(std::string(WindowTypes::OfflineEarningsWindow))); }
};

TEST(OfflineEarningManager, TheLeaveTimeIsStoredEncodedAndFlushedOnFocusLoss) {
    OfflineRig rig;
    rig.Bus->Fire(SignalAppFocus(false));
    EXPECT_TRUE(rig.Reminders.empty());  // nothing on the track

    // Read back from the file, as after a kill in the background.
    auto reopened = rig.OpenStore();
    ASSERT_TRUE(reopened->Has(StoredKeys::OfflineTime));
    // Reads the raw text: the plain digits must not appear in it, while LoadTime must still
    // recover the exact value.
    const std::string stored = reopened->GetString(StoredKeys::OfflineTime);
    EXPECT_EQ(stored.find("1700000000000"), std::string::npos);
    EXPECT_EQ(rig.Manager->LoadTime(), 1'700'000'000'000);

    // The unit itself may be null, because the reminder depends only on something being on the
    // track.
    rig.Profile->WorkingUnits.Add(std::make_shared<WorkingUnit>(nullptr, 0.0f));
    rig.Bus->Fire(SignalAppFocus(false));
    // One reminder from two focus losses, carrying the maximum of 3600 seconds, after which
    // waiting longer earns nothing more.
    EXPECT_EQ(rig.Reminders, std::vector<int32_t>{3600});
}

TEST(OfflineEarningManager, AStoredTimeThatDoesNotDecodeCountsAsNone) {
    OfflineRig rig;
    // Nothing has been stored yet, and -1 is how LoadTime reports that.
    EXPECT_EQ(rig.Manager->LoadTime(), -1);
    // Well-formed JSON whose contents do not decode. It must read as no leave time rather than
    // throw.
    rig.Data->SetString(StoredKeys::OfflineTime, R"({"str1":"12","str2":"34"})");
    EXPECT_EQ(rig.Manager->LoadTime(), -1);
    rig.Bus->Fire(SignalAppFocus(true));
    // With no usable leave time there is no absence to measure, so the server is not asked for the
    // time.
    EXPECT_EQ(rig.SyncRequests, 0);
}

TEST(OfflineEarningManager, TheAbsenceIsHeldBetweenItsBoundsAndPaysOnce) {
    struct Case {
        const char* name;
        int64_t awayMs;
        std::vector<int64_t> spans;
    };
    // Milliseconds are cut to whole seconds and then held to the bounds: 59'999 gives 59, below
    // the minimum of 60; 125'700 gives 125; 7'200'000 gives 7200, which is lowered to 3600.
    const Case cases[] = {
        {"just under the minimum pays nothing", 59'999, {}},
        {"exactly the minimum pays", 60'000, {60}},
        {"a fraction of a second is dropped", 125'700, {125}},
        {"exactly the maximum is not capped", 3'600'000, {3600}},
        {"twice the maximum counts as the maximum", 7'200'000, {3600}},
        {"a clock that went back pays nothing", -5'000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfflineRig rig;
        rig.Away(c.awayMs);
        EXPECT_EQ(rig.Earnings->Spans, c.spans);
        // Each case lists either no span or one, so its size is also the number of windows
        // expected.
        EXPECT_EQ(rig.PopUps->Queued.size(), c.spans.size());
        // The leave time was taken: regaining focus again pays nothing more.
        rig.Bus->Fire(SignalAppFocus(true));
        EXPECT_EQ(rig.Earnings->Spans.size(), c.spans.size());
        // The key is gone even when nothing was paid, so a too short absence cannot be added to
        // the next one.
        EXPECT_FALSE(rig.Data->Has(StoredKeys::OfflineTime));
    }
}

TEST(OfflineEarningManager, EachClaimTypeMultipliesTheOfferAndAClaimPaysOnce) {
    struct Case {
        OfflineEarningType type;
        long paid;
    };
    for (const Case c : {Case{OfflineEarningType::None, 1000}, Case{OfflineEarningType::Ads, 2000},
                         Case{OfflineEarningType::Hard, 3000}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        OfflineRig rig;
        // 100 seconds at 10 coins give the offer of 1000 that the three claim types multiply by 1,
        // 2 and 3.
        rig.Away(100'000);
        rig.OpenWindow();
        EXPECT_EQ(rig.Manager->OfflineEarnings.Value, 1000);
        EXPECT_TRUE(rig.Manager->ConfirmEarning(c.type));
        // The first claim used up the offer, so a second one is refused with false and sends no
        // further claimed signal.
        EXPECT_FALSE(rig.Manager->ConfirmEarning(OfflineEarningType::None));
        EXPECT_EQ(rig.Claimed, std::vector<mpz_class>{c.paid});
    }
    OfflineRig rig;
    // A value outside the enum throws, even on a fresh rig where nothing is on offer.
    EXPECT_THROW(rig.Manager->ConfirmEarning(static_cast<OfflineEarningType>(7)), core::ArgumentOutOfRangeException);
}

TEST(OfflineEarningManager, TwoReturnsBeforeTheWindowOpensQueueOneWindowWithTheLatestAmount) {
    OfflineRig rig;
    rig.Away(100'000);
    // The second absence replaces the waiting amount: 300 seconds give 3000, not 4000 for both,
    // and the window already queued will show it.
    rig.Away(300'000);
    EXPECT_EQ(rig.PopUps->Queued, std::vector<std::string>{"OfflineEarningsWindow"});
    EXPECT_EQ(rig.Manager->OfflineEarnings.Value, 3000);
    // Until the window opens it counts as queued. Opening it is what allows a later absence to
    // queue another.
    rig.OpenWindow();
    rig.Manager->ConfirmEarning(OfflineEarningType::None);
    rig.Away(100'000);  // the next absence queues the window again
    EXPECT_EQ(rig.PopUps->Queued.size(), 2u);
}

TEST(OfflineEarningManager, WhileTheWindowIsOpenALeaveIsStoredButAReturnWaits) {
    OfflineRig rig;
    rig.Away(100'000);
    rig.OpenWindow();
    // The leave is recorded at 100 seconds after the start, but the return is not counted, so the
    // amount shown in the open window cannot change under the player.
    rig.Away(200'000);
    EXPECT_EQ(rig.Earnings->Spans, std::vector<int64_t>{100});
    EXPECT_EQ(rig.Manager->LoadTime(), 1'700'000'100'000);
    // Claimed, then the next return pays the absence that began in the window.
    rig.Manager->ConfirmEarning(OfflineEarningType::None);
    // The clock stands at 300 seconds after the start and the stored leave at 100, so this return
    // pays 200.
    rig.Bus->Fire(SignalAppFocus(true));
    EXPECT_EQ(rig.Earnings->Spans, (std::vector<int64_t>{100, 200}));
}

TEST(OfflineEarningManager, NothingHappensBeforeTheTutorialOrWithoutInternet) {
    {
        OfflineRig rig;
        // Before the tutorial is complete not even the leave time is written, so no absence can be
        // paid for afterwards.
        rig.Tutorial->Complete = false;
        rig.Away(100'000);
        EXPECT_FALSE(rig.Data->Has(StoredKeys::OfflineTime));
        EXPECT_EQ(rig.SyncRequests, 0);
    }
    OfflineRig rig;
    rig.Reachability->Set(engine::NetworkReachability::NotReachable);
    rig.Away(100'000);
    // Offline, the leave is stored and the return does not use it up. The next focus with a
    // connection counts the absence from that original time.
    EXPECT_TRUE(rig.Data->Has(StoredKeys::OfflineTime));
    EXPECT_EQ(rig.SyncRequests, 0);
    rig.Reachability->Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    rig.Bus->Fire(SignalAppFocus(true));
    EXPECT_EQ(rig.Earnings->Spans, std::vector<int64_t>{100});
}

TEST(OfflineEarningManager, AReturnWaitsForTheServerClockBeforeItCounts) {
    OfflineRig rig;
    // Drops the rig's automatic answer along with its other listeners. The replacement only counts
    // requests, which leaves the manager waiting.
    rig.Subscriptions.Dispose();  // the clock stays silent until told
    auto silentClock = rig.Bus->Subscribe<SignalSyncTime>([&] { ++rig.SyncRequests; });
    rig.Away(100'000);
    rig.Bus->Fire(SignalAppFocus(true));  // already waiting: no second request
    EXPECT_EQ(rig.SyncRequests, 1);
    EXPECT_TRUE(rig.Earnings->Spans.empty());
    rig.Clock->SetMilliseconds(rig.Clock->NetworkTimeMM().Value() + 20'000);  // the refreshed time
    rig.Bus->Fire(SignalTimeUpdated{});
    rig.Bus->Fire(SignalTimeUpdated{});  // heard once per request
    // The span ends at the time known when the answer arrives, 100 + 20 = 120 seconds, and the
    // second update adds no payment.
    EXPECT_EQ(rig.Earnings->Spans, std::vector<int64_t>{120});
}

}  // namespace
}  // namespace tindrel::testing
