/*
 * Asks a running backend for offers and bonuses as players of different membership values and
 * checks the reply. For each value a new player is created, the value is written into its row, one
 * offer is refused, and then the reply is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/local-backend/LocalBackendFixture.h"
#include "webapi/records/GetOffersAndBonusesReply.h"
#include "webapi/requests/RefuseOffer.h"

namespace tindrel::testing {
namespace {

using R = RequestType;
using Code = ValtorApiErrorCode;

// The game grants a status's skills from its own table, so the reply lists
// none of them, whatever status the player holds.
TEST(OffersAndBonusesTest, TheBonusesLeaveOutThoseOfThePlayersMembershipStatus) {
    TempFolder folder;
    RunningBackend backend(folder.Path() / "backend.db");
    struct Case {
        std::int64_t Membership;
        std::vector<std::pair<std::int32_t, std::int32_t>> Bonuses;
    };
    const Case cases[] = {
        {0, {}},
        {3, {}},
        {5, {}},
        {42, {}},
    };
    int device = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Membership);
        // A new device gives a new player, so no refusal or membership carries over from the case
        // before.
        LocalPlayer player(backend, "device-" + std::to_string(++device));
        player.Set("membership", c.Membership);
        ASSERT_EQ(player.Send(R::RefuseOffer, RefuseOffer{{}, "starter"}), Code::Success);
        ASSERT_EQ(player.Send(R::GetOffersAndBonuses), Code::Success);
        const auto& reply = player.Last<GetOffersAndBonusesReply>();
        std::vector<std::pair<std::int32_t, std::int32_t>> bonuses;
        // Reduced to pairs of id and level, which can be compared as a list and are printed when
        // they differ.
        for (const GameBonusVo& bonus : reply.Bonuses) bonuses.emplace_back(bonus.skillId, bonus.skillLevel);
        EXPECT_EQ(bonuses, c.Bonuses);
        // Other offers must still be there; otherwise the check below would pass on an empty list.
        EXPECT_FALSE(reply.Offers.empty());
        EXPECT_EQ(std::count(reply.Offers.begin(), reply.Offers.end(), "starter"), 0);
    }
}

}  // namespace
}  // namespace tindrel::testing
