/*
 * Checks the ad wrapper that answers ad requests without showing an ad, and the form in which an
 * ad place goes to analytics. The rig lets the wrapper fire its signals on a container's bus,
 * where a log turns each one into a short line of text, so a test compares whole sequences in
 * order. Videos and interstitials are answered inside the request, so no test has to wait or tick.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "foundation/signals/SignalAdInterstitial.h"
#include "foundation/signals/SignalAdVideo.h"
#include "foundation/signals/SignalAdVideoComplete.h"
#include "foundation/signals/SignalDeclarations.h"
#include "monetisation/ads/WithoutAdWrapper.h"
#include "platform/core/Exceptions.h"
#include "platform/di/Container.h"
#include "tests/support/di/RecordingSignalLog.h"

namespace tindrel::testing {
namespace {

using Lines = std::vector<std::string>;

std::string PlaceOf(const std::optional<AdPlace>& place) { return place ? place->Key : "none"; }
// Only an int is read back. A state of another type prints as "?", so a wrapper that changed the
// type would fail the comparison.
std::string StateOf(const std::any& state) {
    if (const auto* id = std::any_cast<int>(&state)) return std::to_string(*id);
    return state.has_value() ? "?" : "none";
}

struct AdRig {
    AdRig() {
        DeclareProjectSignals(project);
        log.Record<SignalAdVideo>("video", [](const SignalAdVideo& s) {
               return PlaceOf(s.AdPlace) + " " + std::to_string(static_cast<int>(s.State)) + " " + StateOf(s.UserState);
           })
            .Record<SignalAdVideoComplete>("complete", [](const SignalAdVideoComplete& s) {
                return s.AdPlace.Key + " " + StateOf(s.UserState);
            })
            .Record<SignalAdInterstitial>("interstitial", [](const SignalAdInterstitial& s) {
                return PlaceOf(s.AdPlace) + " " + std::to_string(static_cast<int>(s.State));
            });
    }
    // Declared first and so destroyed last, since the log and the wrapper below both use its bus.
    di::Container project;
    RecordingSignalLog log{project.Bus()};
    // The container owns the bus, so this shared pointer gets a deleter that does nothing; the
    // default one would delete the bus a second time.
    WithoutAdWrapper ads{std::shared_ptr<di::SignalBus>(&project.Bus(), [](di::SignalBus*) {})};
};

TEST(WithoutAdWrapperTest, EveryRewardedVideoIsLoadedOpenedAndCompletedInsideTheRequest) {
    AdRig rig;
    rig.ads.PreloadAndShowVideo(AdPlace::BuyFreeUnit, std::any(7));
    rig.ads.PreloadAndShowVideo(AdPlace::Spin);
    // The signal with state 2 carries neither place nor user state, although the request gave
    // both. The 7 comes back only with state 4 and with the completion.
    EXPECT_EQ(rig.log.Lines, (Lines{"video(none 2 none)", "video(game.shopbuy 4 7)", "complete(game.shopbuy 7)",
                                    "video(none 2 none)", "video(game.spin 4 none)", "complete(game.spin none)"}));
    EXPECT_TRUE(rig.ads.ShowVideo(AdPlace::SpeedBoost));
    EXPECT_TRUE(rig.ads.IsVideoLoaded());
}

TEST(WithoutAdWrapperTest, InterstitialsReportLoadedThenOpenAndBannersAreRefused) {
    AdRig rig;
    rig.ads.PreloadAndShowInterstitial(AdPlace::UpgradeUnit);
    EXPECT_EQ(rig.log.Lines, (Lines{"interstitial(none 2)", "interstitial(game.upgrade 4)"}));
    EXPECT_TRUE(rig.ads.IsInterstitialLoaded());
    EXPECT_FALSE(rig.ads.IsBannerActive());
    EXPECT_THROW(rig.ads.ShowBanner(AdPlace::Spin), core::NotImplementedException);
    EXPECT_THROW(rig.ads.HideBanner(), core::NotImplementedException);
}

TEST(AdPlaceTest, TheEventFormSplitsTheKeyAtItsDot) {
    using Event = std::variant<std::string, std::map<std::string, std::string>>;
    EXPECT_EQ(AdPlace::OfflineEarning.GetEvent(), Event(std::map<std::string, std::string>{{"game", "offlineearning"}}));
    EXPECT_EQ(AdPlace("nodot").GetEvent(), Event(std::string("nodot")));
    // Empty pieces are dropped, so the double dot still leaves two; three pieces throw.
    EXPECT_EQ(AdPlace("a..b").GetEvent(), Event(std::map<std::string, std::string>{{"a", "b"}}));
    EXPECT_THROW(AdPlace("a.b.c").GetEvent(), core::Exception);
}

}  // namespace
}  // namespace tindrel::testing
