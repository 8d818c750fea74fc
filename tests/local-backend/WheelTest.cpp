#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "tests/local-backend/LocalBackendFixture.h"
#include "webapi/records/SpinReply.h"
#include "webapi/records/SpinStatsReply.h"
#include "webapi/requests/Spin.h"

namespace tindrel::testing {
namespace {

using R = RequestType;
using Code = ValtorApiErrorCode;

// A wheel whose ad kind lists rewards of its own, one of them left off, so a
// draw from the wrong list, or of a reward the wheel does not show, is seen.
localbackend::ContentPack Wheel() {
    localbackend::ContentPack content;
    localbackend::SpinKind ads{0, 0, 2, {{"ads_only", 1, 4, 1.0}}};
    localbackend::SpinKind hard{1, 10, 0, {{"simple_a", 4, 0, 0.5}, {"simple_b", 7, 0, 0.5}}};
    content.Spins = {ads, hard};
    return content;
}

TEST(LocalBackendWheelTest, AdSpinsAreDrawnFromTheSimpleWheelAndTheStatsCountTheSpinsUsed) {
    TempFolder folder;
    const localbackend::ContentPack content = Wheel();
    RunningBackend backend(folder.Path() / "backend.db", {}, content);
    LocalPlayer player(backend, "wheel-device");

    ASSERT_EQ(player.Send(R::SpinRewards), Code::Success);
    EXPECT_EQ(player.Last<SpinStatsReply>().AdSpinsAmount, 0) << "none used yet";

    const std::int64_t hard = player.Column("hard");
    const std::set<std::string> simple = {"simple_a", "simple_b"};
    Spin ad;
    ad.Type = ESpinType::Ads;
    for (int used = 1; used <= 2; ++used) {
        ASSERT_EQ(player.Send(R::Spin, ad), Code::Success);
        EXPECT_TRUE(simple.contains(player.Last<SpinReply>().Key)) << player.Last<SpinReply>().Key;
        ASSERT_EQ(player.Send(R::SpinRewards), Code::Success);
        EXPECT_EQ(player.Last<SpinStatsReply>().AdSpinsAmount, used);
        EXPECT_EQ(player.Last<SpinStatsReply>().LastSpinDate, backend.Now());
    }
    EXPECT_EQ(player.Send(R::Spin, ad), Code::NoAdsSpinAvailable) << "the ad kind's daily limit holds";
    EXPECT_EQ(player.Column("hard"), hard) << "ad spins cost nothing";

    // A new day renews them.
    backend.Advance(24LL * 3600 * 1000);
    ASSERT_EQ(player.Send(R::SpinRewards), Code::Success);
    EXPECT_EQ(player.Last<SpinStatsReply>().AdSpinsAmount, 0);
}

}  // namespace
}  // namespace tindrel::testing
