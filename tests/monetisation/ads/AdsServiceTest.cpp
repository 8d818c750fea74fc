/*
 * Checks the daily limit that AdsService puts in front of an ad facade, and the signals that
 * WithOutAdsService sends in place of real ads. The limit tests move a manual clock, count shows
 * with AddAdsCountLimit(), and read the facade's calls and the toasts. The count lives in the data
 * store, so a second service over the same rig carries on from the first.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/signals/SignalDeclarations.h"
#include "foundation/storage/DataService.h"
#include "foundation/storage/StoredKeys.h"
#include "monetisation/ads/AdsService.h"
#include "monetisation/ads/WithOutAdsService.h"
#include "platform/di/Container.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "tests/monetisation/ads/AdSignalLines.h"
#include "tests/support/core/LogCapture.h"
#include "tests/support/foundation/ManualTimeProvider.h"

namespace tindrel::testing {
namespace {

using Lines = std::vector<std::string>;

// In milliseconds, like the times built from it: a day is 24 * 60 * 60'000 = 86'400'000. March10
// does not fit in 32 bits, hence the 64-bit type.
constexpr int64_t Minute = 60'000;
constexpr int64_t Day = 24 * 60 * Minute;
// 2026-03-10 00:00 UTC.
constexpr int64_t March10 = 1'773'100'800'000;

// The facade's calls, one line each.
class RecordingAdWrapper final : public IAdWrapper {
public:
    bool IsBannerActive() const override { return false; }
    void ShowBanner(const AdPlace& place) override { Calls.push_back("show banner " + place.Key); }
    void HideBanner() override { Calls.push_back("hide banner"); }
    bool IsInterstitialLoaded() const override { return false; }
    void PreloadInterstitial() override { Calls.push_back("preload interstitial"); }
    void ShowInterstitial(const AdPlace& place) override { Calls.push_back("show interstitial " + place.Key); }
    // This override, like the others with an empty body or a bare return, adds nothing to Calls.
    void PreloadAndShowInterstitial(const AdPlace&) override {}
    bool IsVideoLoaded() const override { return false; }
    void PreloadAndShowVideo(const AdPlace&) override {}
    void PreloadAndShowVideo(const AdPlace&, std::any) override {}
    void PreloadVideo() override { Calls.push_back("preload video"); }
    bool ShowVideo(const AdPlace&) override { return false; }
    bool ShowVideo(const AdPlace&, std::any) override { return false; }
    Lines Calls;
};

struct LimitRig {
    LimitRig() {
        DeclareProjectSignals(project);
        DeclareWindowSignals(project);
        RecordAdSignals(log);
    }
    // Services made by one rig share its data, facade and clock, so a second call plays a restart
    // of the game. The maximum is not taken from the store: it is set again each time.
    std::shared_ptr<AdsService> MakeService(int32_t max) {
        auto service = std::make_shared<AdsService>(std::shared_ptr<di::SignalBus>(&project.Bus(), [](di::SignalBus*) {}),
                                                    data, facade, clock);
        service->Initialize();
        service->SetMaxAdsCount(max);
        return service;
    }

    di::Container project;
    RecordingSignalLog log{project.Bus()};
    std::shared_ptr<prefs::MemoryPlayerPrefs> prefs = std::make_shared<prefs::MemoryPlayerPrefs>();
    std::shared_ptr<DataService> data = std::make_shared<DataService>(prefs);
    std::shared_ptr<RecordingAdWrapper> facade = std::make_shared<RecordingAdWrapper>();
    std::shared_ptr<ManualTimeProvider> clock = std::make_shared<ManualTimeProvider>(March10);
};

// The window is a UTC calendar day of the server clock, not 24 hours.
TEST(AdsServiceTest, AFullWindowOpensAgainOnlyOnALaterUtcCalendarDay) {
    // From 23:59 to 00:01 is two minutes and opens the window, while 00:01 to 23:59 is 23 hours 58
    // minutes and does not. An earlier day does not open it either, so turning the clock back
    // gives no new shows.
    const struct {
        const char* name;
        int64_t firstShow;
        int64_t test;
        bool passes;
    } cases[] = {
        {"23:59 then 00:01 the next day", March10 + Day - Minute, March10 + Day + Minute, true},
        {"00:01 then 23:59 the same day", March10 + Minute, March10 + Day - Minute, false},
        {"two days later", March10, March10 + 2 * Day, true},
        {"the clock moved back a day", March10 + Day + Minute, March10 + Minute, false},
    };
    for (const auto& row : cases) {
        // A new rig for each row, so no stored count or toast carries over.
        LimitRig rig;
        auto service = rig.MakeService(1);
        rig.clock->SetMilliseconds(row.firstShow);
        EXPECT_TRUE(service->CheckAvailableAds()) << row.name;
        service->AddAdsCountLimit();
        rig.clock->SetMilliseconds(row.test);
        EXPECT_EQ(service->CheckAvailableAds(), row.passes) << row.name;
        EXPECT_EQ(rig.log.Lines, row.passes ? Lines{} : Lines{"toast(Error.AdsShowLimit)"}) << row.name;
    }
}

TEST(AdsServiceTest, OnlyBannerShowsAndInterstitialPreloadsAreLimited) {
    LimitRig rig;
    auto service = rig.MakeService(0);
    service->ShowBanner(AdPlace::Spin);
    service->PreloadInterstitial();
    service->PreloadVideo(AdPlace::Spin);
    service->ShowInterstitial(AdPlace::UpgradeUnit);
    service->HideBanner();
    service->ShowVideo();
    // At a maximum of 0 the banner show and the interstitial preload do not reach the facade, but
    // an interstitial show and a banner hide do.
    EXPECT_EQ(rig.facade->Calls, (Lines{"show interstitial game.upgrade", "hide banner"}));
    EXPECT_EQ(rig.log.Lines, Lines{});  // a maximum of 0 shows no toast

    service->SetMaxAdsCount(1);
    service->ShowBanner(AdPlace::Spin);
    service->AddAdsCountLimit();
    service->PreloadInterstitial();
    service->PreloadInterstitial();
    EXPECT_EQ(rig.facade->Calls, (Lines{"show interstitial game.upgrade", "hide banner", "show banner game.spin"}));
    // One toast for each refused preload; repeats are not held back.
    EXPECT_EQ(rig.log.Lines, (Lines{"toast(Error.AdsShowLimit)", "toast(Error.AdsShowLimit)"}));
}

TEST(AdsServiceTest, TheCountedWindowIsStoredAndReadBackAtTheNextStart) {
    LimitRig rig;
    auto service = rig.MakeService(2);
    ASSERT_TRUE(service->CheckAvailableAds());
    service->AddAdsCountLimit();
    service->AddAdsCountLimit();
    // LastData is the clock's time, here still March10, and ShowsCount is the two counts above.
    EXPECT_EQ(rig.data->GetString(StoredKeys::AdsLimit), R"({"LastData":1773100800000,"ShowsCount":2})");

    auto restarted = rig.MakeService(2);
    EXPECT_EQ(restarted->Limit().ShowsCount, 2);
    // 2 counted of 2 allowed, so the restarted service refuses at once.
    EXPECT_FALSE(restarted->CheckAvailableAds());

    // A stored window that cannot be right begins afresh.
    LogCapture log;
    // The value is read when a service starts, so each bad value is stored first and a new service
    // made after it. A negative count becomes 0, and text that cannot be parsed leaves LastData at
    // -1.
    rig.data->SetString(StoredKeys::AdsLimit, R"({"LastData":5,"ShowsCount":-4})");
    EXPECT_EQ(rig.MakeService(2)->Limit().ShowsCount, 0);
    rig.data->SetString(StoredKeys::AdsLimit, "not json");
    EXPECT_EQ(rig.MakeService(2)->Limit().LastData, -1);
}

TEST(WithOutAdsServiceTest, ReportsTheStatesAnAdWouldGoThroughWithoutEverCompletingAReward) {
    LimitRig rig;
    LogCapture logs;
    WithOutAdsService service(std::shared_ptr<di::SignalBus>(&rig.project.Bus(), [](di::SignalBus*) {}));
    service.ShowVideo(std::any(4));
    service.PreloadVideo(AdPlace::Spin);
    service.ShowVideo();
    service.ShowVideo();
    service.PreloadInterstitial();
    service.ShowInterstitial(AdPlace::UpgradeUnit);
    service.ShowBanner(AdPlace::Spin);
    // Each video show reports Open, Complete and Close, preloaded or not. The place given to
    // PreloadVideo serves one show: the next ShowVideo() reports none. The value 4 stays on
    // through Close. No complete(...) line appears, so no reward is signalled, and the banner
    // sends no signal, only a log message.
    EXPECT_EQ(rig.log.Lines,
              (Lines{"video(none Open 4)", "video(none Complete 4)", "video(none Close 4)", "video(game.spin Loaded none)",
                     "video(game.spin Open none)", "video(game.spin Complete none)", "video(game.spin Close none)",
                     "video(none Open none)", "video(none Complete none)", "video(none Close none)",
                     "interstitial(none Loaded)", "interstitial(game.upgrade Open)", "interstitial(game.upgrade Close)"}));
    EXPECT_TRUE(logs.Has("Banner showed place: game.spin"));
}

}  // namespace
}  // namespace tindrel::testing
