#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "tests/local-backend/LocalBackendFixture.h"
#include "webapi/records/EAppId.h"
#include "webapi/records/GetReferralListReply.h"
#include "webapi/requests/CompleteAchievement.h"
#include "webapi/requests/Register.h"
#include "webapi/requests/SetReferrer.h"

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

TEST(ReferralListTest, AReferredPlayersSecondAchievementCreditsTheirReferrerOnce) {
    TempFolder folder;
    RunningBackend backend(folder.Path() / "backend.db");
    LocalPlayer host(backend, "host-phone");
    LocalPlayer invited(backend, "invited-phone");
    LocalPlayer late(backend, "late-phone");
    LocalPlayer alone(backend, "alone-phone");
    const auto code = static_cast<std::int32_t>(host.Column("referral_code"));
    ASSERT_EQ(invited.Send(R::Register, tindrel::Register("invited@mail.invalid", "secret", "127.0.0.1", code)),
              Code::Success);
    const std::int64_t hostHard = host.Column("hard");
    const auto complete = [](LocalPlayer& player, const char* key) {
        return player.Send(R::CompleteAchievement, CompleteAchievement{{}, key});
    };
    const auto credits = [&host] {
        EXPECT_EQ(host.Send(R::GetReferralsList), Code::Success);
        return host.Last<GetReferralListReply>().ReferralTransactions;
    };

    ASSERT_EQ(complete(invited, "first_merge"), Code::Success);
    EXPECT_EQ(host.Column("hard"), hostHard);
    EXPECT_TRUE(credits().empty()) << "one achievement is not enough";

    ASSERT_EQ(complete(invited, "unit_level_5"), Code::Success);
    EXPECT_EQ(host.Column("hard"), hostHard + 50);
    auto list = credits();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Amount, 50);
    EXPECT_EQ(list[0].Date, "2030-01-02") << "the server's day of the credit";
    ASSERT_EQ(invited.Send(R::GetReferralsList), Code::Success);
    EXPECT_TRUE(invited.Last<GetReferralListReply>().ReferralTransactions.empty());

    // More achievements, and one completed again, credit nothing more.
    ASSERT_EQ(complete(invited, "lootboxes_10"), Code::Success);
    ASSERT_EQ(complete(invited, "unit_level_5"), Code::Success);
    EXPECT_EQ(host.Column("hard"), hostHard + 50);
    EXPECT_EQ(credits().size(), 1u);

    // Achievements of a player nobody invited credit nobody.
    for (const char* key : {"first_merge", "unit_level_5"}) ASSERT_EQ(complete(alone, key), Code::Success);
    EXPECT_EQ(host.Column("hard"), hostHard + 50);

    // A referrer set after the achievements is credited at the next one.
    for (const char* key : {"first_merge", "unit_level_5"}) ASSERT_EQ(complete(late, key), Code::Success);
    ASSERT_EQ(late.Send(R::SetReferrer, tindrel::SetReferrer{{}, code}), Code::Success);
    EXPECT_EQ(host.Column("hard"), hostHard + 50);
    ASSERT_EQ(complete(late, "lootboxes_10"), Code::Success);
    EXPECT_EQ(host.Column("hard"), hostHard + 100);
    EXPECT_EQ(credits().size(), 2u);
}

}  // namespace
}  // namespace tindrel::testing
