/*
 * Asks a running backend how many memberships are left, gives five other players a status and asks
 * again, then compares the two replies. Checking the difference keeps the test free of the
 * configured stock, as long as each kind starts with enough for its new holders.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/local-backend/LocalBackendFixture.h"
#include "webapi/records/AvailableMembershipsReply.h"

namespace tindrel::testing {
namespace {

using R = RequestType;
using Code = ValtorApiErrorCode;

// The stock left of each status is its stock less its holders, numbered as the
// protocol numbers them: Silver 3, Gold 4, Platinum 5.
TEST(AvailableMembershipsTest, EachHolderTakesOneFromTheStockOfTheStatusHeld) {
    TempFolder folder;
    RunningBackend backend(folder.Path() / "backend.db");
    LocalPlayer asking(backend, "device-asking");
    ASSERT_EQ(asking.Send(R::GetAvailableMemberships), Code::Success);
    // Kept as a copy, so the second request cannot alter the figures that the comparison starts
    // from.
    const AvailableMembershipsReply before = asking.Last<AvailableMembershipsReply>();
    EXPECT_GT(before.SilverStatusesAmount, 0);
    EXPECT_GT(before.GoldStatusesAmount, 0);
    EXPECT_GT(before.PlatinumStatusesAmount, 0);

    int device = 0;
    // One Silver, two Gold and one Platinum holder; status 2 has no stock in the reply and must
    // leave all three figures alone.
    for (std::int64_t status : {3, 4, 4, 5, 2}) {
        LocalPlayer holder(backend, "device-" + std::to_string(++device));
        holder.Set("membership", status);
    }
    ASSERT_EQ(asking.Send(R::GetAvailableMemberships), Code::Success);
    const AvailableMembershipsReply& after = asking.Last<AvailableMembershipsReply>();
    EXPECT_EQ(after.SilverStatusesAmount, before.SilverStatusesAmount - 1);
    EXPECT_EQ(after.GoldStatusesAmount, before.GoldStatusesAmount - 2);
    EXPECT_EQ(after.PlatinumStatusesAmount, before.PlatinumStatusesAmount - 1);
}

}  // namespace
}  // namespace tindrel::testing
