/*
 * Runs two managers that spread ad requests over several networks, and compares what the networks
 * were asked with what the signal bus carried. One manager works through the list, moving on when
 * a load fails; the other asks every idle network and shows from one that is ready. A scripted
 * network answers inside the reporting call, so the order of statements in a test is the order of
 * events.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "foundation/signals/SignalDeclarations.h"
#include "monetisation/ads/AdWrapperManagerOld.h"
#include "monetisation/ads/AdWrapperManagerPreloading.h"
#include "platform/core/Exceptions.h"
#include "platform/di/Container.h"
#include "tests/monetisation/ads/AdSignalLines.h"
#include "tests/monetisation/ads/ScriptedAdManager.h"

namespace tindrel::testing {
namespace {

using Lines = std::vector<std::string>;

// Three networks in priority order, every call of each in one list.
struct NetworksRig {
    NetworksRig() {
        DeclareProjectSignals(project);
        DeclareWindowSignals(project);
        RecordAdSignals(log);
    }
    std::vector<std::shared_ptr<IAdManager>> Managers() const { return {first, second, third}; }
    // The container owns the bus, so the shared pointer gets a deleter that does nothing. The rig
    // has to outlive the manager under test; each test declares it first.
    std::shared_ptr<di::SignalBus> Bus() { return {&project.Bus(), [](di::SignalBus*) {}}; }
    // Lines are grouped by network, not by time: an expected list shows the order of calls within
    // one network, but not between networks.
    Lines Calls() const {
        Lines all;
        for (const auto& m : {first, second, third}) all.insert(all.end(), m->Calls.begin(), m->Calls.end());
        return all;
    }

    di::Container project;
    RecordingSignalLog log{project.Bus()};
    std::shared_ptr<ScriptedAdManager> first = std::make_shared<ScriptedAdManager>("first");
    std::shared_ptr<ScriptedAdManager> second = std::make_shared<ScriptedAdManager>("second");
    std::shared_ptr<ScriptedAdManager> third = std::make_shared<ScriptedAdManager>("third");
};

TEST(AdWrapperManagerOldTest, AFailedLoadMovesToTheNextNetworkUntilOneLoads) {
    NetworksRig rig;
    AdWrapperManagerOld ads(rig.Bus(), rig.Managers());
    ads.Initialize();
    ads.PreloadInterstitial(AdPlace::UpgradeUnit);
    rig.first->FailInterstitial("first empty");
    rig.second->FailInterstitial("second empty");
    rig.first->ReportInterstitial(EAdInterstitialState::Loaded);  // not the current network: ignored
    rig.third->ReportInterstitial(EAdInterstitialState::Loaded);

    // Each network is asked once. There is no initialize line, so the manager's Initialize() does
    // not start the networks itself.
    EXPECT_EQ(rig.Calls(), (Lines{"first preload interstitial", "second preload interstitial",
                                  "third preload interstitial"}));
    // The waiting window opens once for the whole search. A failure with another network left
    // gives an error line but no Fail state, and the ignored report leaves no line at all.
    EXPECT_EQ(rig.log.Lines,
              (Lines{"open waiting", "error(InterstitialOnAdFailedToLoad_event_received_with_message first empty)",
                     "error(InterstitialOnAdFailedToLoad_event_received_with_message second empty)",
                     "interstitial(game.upgrade Loaded)"}));
    EXPECT_EQ(ads.ChangeCount(), 0);
    EXPECT_FALSE(ads.IsWaitingWindowOpen());

    // The network that loaded the ad shows it, and the first is current again once it has closed.
    ads.ShowInterstitial();
    EXPECT_EQ(rig.third->Calls.back(), "third show interstitial");
    rig.third->ReportInterstitial(EAdInterstitialState::Close);
    EXPECT_EQ(ads.CurrentManager(), rig.first);
}

TEST(AdWrapperManagerOldTest, WhenEveryNetworkFailsTheRequestFailsOnceWithItsPlace) {
    NetworksRig rig;
    AdWrapperManagerOld ads(rig.Bus(), rig.Managers());
    ads.Initialize();
    ads.PreloadVideo(AdPlace::Spin);
    rig.first->FailVideo("a");
    rig.second->FailVideo("b");
    rig.third->FailVideo("c");
    // Three errors but a single Fail, sent after the last network has given up, with the place
    // kept from the request. The search then rewinds to the first network with a count of 0.
    EXPECT_EQ(rig.log.Lines, (Lines{"open waiting", "error(VideoOnAdFailedToLoad_event_received_with_message a)",
                                    "error(VideoOnAdFailedToLoad_event_received_with_message b)",
                                    "error(VideoOnAdFailedToLoad_event_received_with_message c)",
                                    "video(game.spin Fail none)"}));
    EXPECT_EQ(ads.CurrentManager(), rig.first);
    EXPECT_EQ(ads.ChangeCount(), 0);
    EXPECT_FALSE(ads.ShowVideo(std::any(3)));
}

TEST(AdWrapperManagerOldTest, AVideoPlaysOnItsNetworkAndItsEndIsTheCompleteReport) {
    NetworksRig rig;
    AdWrapperManagerOld ads(rig.Bus(), rig.Managers());
    ads.Initialize();
    ads.PreloadVideo(AdPlace::MewBonus);
    rig.first->FailVideo("a");
    rig.second->ReportVideo(EAdVideoState::Loaded);
    rig.log.Clear();
    EXPECT_TRUE(ads.ShowVideo(std::any(5)));
    rig.second->ReportVideo(EAdVideoState::Open);
    rig.second->ReportVideo(EAdVideoState::Complete);
    rig.second->ReportVideo(EAdVideoState::Close);
    EXPECT_EQ(rig.second->Calls.back(), "second show video");
    // The value 5 passed to ShowVideo travels with Open and Complete and is gone at Close. There
    // is no separate complete(...) line, so a listener learns of the reward from the Complete
    // state.
    EXPECT_EQ(rig.log.Lines, (Lines{"impression(1 game.ufo)", "video(game.ufo Open 5)", "video(game.ufo Complete 5)",
                                    "video(game.ufo Close none)"}));
    EXPECT_EQ(ads.CurrentManager(), rig.first);
}

TEST(AdWrapperManagerOldTest, AnEmptyListIsRefusedAtStart) {
    NetworksRig rig;
    AdWrapperManagerOld ads(rig.Bus(), {});
    try {
        // The constructor accepts an empty list; the check comes here. The exception is caught by
        // hand because its text is compared too.
        ads.Initialize();
        FAIL() << "no exception";
    } catch (const core::Exception& error) {
        EXPECT_STREQ(error.what(), "[AdWrapperManager] The number of advertising managers should not be empty");
    }
}

TEST(AdWrapperManagerPreloadingTest, WithNothingReadyAShowFailsWithTheToastAndLoadsEveryIdleNetwork) {
    NetworksRig rig;
    AdWrapperManagerPreloading ads(rig.Bus(), std::make_shared<AdWrapperSettings>(), rig.Managers());
    ads.Initialize();
    // Asks all three for a video. After the two reports below, the second is ready, the first has
    // failed and the third is still loading.
    ads.PreloadVideo();
    rig.second->ReportVideo(EAdVideoState::Loaded);
    rig.first->FailVideo("gone");
    rig.log.Clear();
    for (auto* m : {rig.first.get(), rig.second.get(), rig.third.get()}) m->Calls.clear();

    // A failed network is neither ready nor loading: the next preload asks it again.
    EXPECT_FALSE(ads.States()[0].VideoIsReady);
    EXPECT_FALSE(ads.States()[0].IsVideoLoading);
    EXPECT_TRUE(ads.ShowVideo(AdPlace::Spin, std::any(1)));
    EXPECT_EQ(rig.Calls(), (Lines{"second show video"}));
    EXPECT_EQ(rig.log.Lines, (Lines{"impression(1 game.spin)"}));

    rig.second->ReportVideo(EAdVideoState::Close);  // starts its next load
    rig.third->FailVideo("none either");
    rig.log.Clear();
    for (auto* m : {rig.first.get(), rig.second.get(), rig.third.get()}) m->Calls.clear();
    EXPECT_FALSE(ads.ShowVideo(AdPlace::Spin));
    EXPECT_EQ(rig.log.Lines, (Lines{"toast(Ui.GameplayNotifications.NoAds)"}));
    // A show that finds nothing ready asks for both kinds. No interstitial was requested before,
    // so all three networks get that; videos go to the first and third, which failed, but not to
    // the second, whose load after Close is still out.
    EXPECT_EQ(rig.Calls(), (Lines{"first preload interstitial", "first preload video", "second preload interstitial",
                                  "third preload interstitial", "third preload video"}));
}

TEST(AdWrapperManagerPreloadingTest, AFailReportFiresNoStateSignalAndBannersAskNoNetwork) {
    NetworksRig rig;
    AdWrapperManagerPreloading ads(rig.Bus(), std::make_shared<AdWrapperSettings>(), rig.Managers());
    ads.Initialize();
    ads.PreloadInterstitial();
    rig.third->FailInterstitial("x");
    rig.first->ReportInterstitial(EAdInterstitialState::Loaded);
    ads.ShowBanner(AdPlace::Spin);
    ads.ShowBanner(AdPlace::Spin);
    // The Loaded line has no place because this preload names none, and the second ShowBanner adds
    // no second impression.
    EXPECT_EQ(rig.log.Lines, (Lines{"error(InterstitialOnAdFailedToLoad_event_received_with_message x)",
                                    "interstitial(none Loaded)", "impression(2 game.spin)"}));
    EXPECT_TRUE(ads.IsBannerActive());
    EXPECT_EQ(rig.Calls(), (Lines{"first preload interstitial", "second preload interstitial",
                                  "third preload interstitial"}));
}

}  // namespace
}  // namespace tindrel::testing
