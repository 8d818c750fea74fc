#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "tests/local-backend/LocalBackendFixture.h"
#include "webapi/records/EAppId.h"
#include "webapi/records/GetReferralListReply.h"
#include "webapi/requests/Register.h"

namespace tindrel::testing {
namespace {

using Code = ValtorApiErrorCode;
using R = RequestType;

TEST(ReferralListTest, APlayerSeesWhoRegisteredWithTheirCodeAndWhatEachBroughtInCreditOrder) {
    TempFolder folder;
    RunningBackend backend(folder.Path() / "backend.db");
    LocalPlayer host(backend, "host-phone");
    LocalPlayer friendOne(backend, "friend-one");
    LocalPlayer friendTwo(backend, "friend-two");
    LocalPlayer stranger(backend, "stranger");
    const auto code = static_cast<std::int32_t>(host.Column("referral_code"));
    for (LocalPlayer* invited : {&friendOne, &friendTwo}) {
        ASSERT_EQ(invited->Send(R::Register, tindrel::Register(invited->Device + "@mail.invalid", "secret", "127.0.0.1", code)),
                  Code::Success);
    }
    ASSERT_EQ(stranger.Register("stranger@mail.invalid"), Code::Success);
    const std::int64_t hostId = host.Id();
    const auto credits = {std::tuple{friendTwo.Id(), 7, 1796126400000LL}, std::tuple{friendOne.Id(), 15, 1796212800000LL}};
    {
        auto lock = backend.Db().Lock();
        // 2026-12-01 and 2026-12-02, UTC noon, credited out of the players' order.
        for (auto [referral, amount, at] : credits) {
            backend.Db()
                .Prepare("INSERT INTO referral_transactions (player_id, referral_id, amount, credited_at) "
                         "VALUES (?1, ?2, ?3, ?4)")
                .Bind(1, hostId)
                .Bind(2, referral)
                .Bind(3, std::int64_t{amount})
                .Bind(4, at)
                .Run();
        }
    }

    ASSERT_EQ(host.Send(R::GetReferralsList), Code::Success);
    const auto& reply = host.Last<GetReferralListReply>();
    ASSERT_EQ(reply.Referrals.size(), 2u) << "the stranger registered without the code";
    for (const Referral& referral : reply.Referrals) {
        EXPECT_EQ(referral.AppId, static_cast<std::int32_t>(EAppId::EAppId_Tindrel));
    }
    ASSERT_EQ(reply.ReferralTransactions.size(), 2u);
    EXPECT_EQ(reply.ReferralTransactions[0].Date, "2026-12-01");
    EXPECT_EQ(reply.ReferralTransactions[0].Amount, 7);
    EXPECT_EQ(reply.ReferralTransactions[1].Date, "2026-12-02");
    EXPECT_EQ(reply.ReferralTransactions[1].Amount, 15);
    EXPECT_EQ(reply.ReferralTransactions[0].Nickname, reply.Referrals[1].Nickname);

    ASSERT_EQ(friendOne.Send(R::GetReferralsList), Code::Success);
    EXPECT_TRUE(friendOne.Last<GetReferralListReply>().ReferralTransactions.empty()) << "another player's credits";
}

}  // namespace
}  // namespace tindrel::testing
