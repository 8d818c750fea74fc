#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/local-backend/LocalBackendFixture.h"
#include "webapi/records/CompletedTasksReply.h"
#include "webapi/records/GetCardsReply.h"
#include "webapi/records/OpenLootboxReply.h"
#include "webapi/records/RetrieveProgressReply.h"
#include "webapi/records/TokenValidationReply.h"
#include "webapi/requests/Authorization.h"
#include "webapi/requests/Lootbox.h"
#include "webapi/requests/Product.h"
#include "webapi/records/RegisterReply.h"
#include "webapi/requests/Register.h"
#include "webapi/requests/SaveProgress.h"
#include "webapi/requests/TaskComplete.h"

namespace tindrel::testing {
namespace {

using R = RequestType;
using Code = ValtorApiErrorCode;

struct Balances {
    std::int32_t Hard = 0;
    std::int64_t Science = 0;
    bool operator==(const Balances&) const = default;
};

Balances BalancesOf(LocalClient& client) {
    EXPECT_EQ(client.Send(R::TokenValidation).Code, Code::Success);
    const auto& reply = client.Last<TokenValidationReply>();
    return {reply.Balance, reply.Science};
}

TEST(ScriptedSessionTest, APlayersChangesFollowTheAccountToItsNextDeviceAndOutliveARestart) {
    TempFolder folder;
    const auto file = folder.Path() / "backend.db";
    auto backend = std::make_unique<RunningBackend>(file);
    LocalClient phone(backend->Domain());
    phone.Login("phone");
    ASSERT_EQ(phone.Send(R::Register, Register("me@mail.invalid", "hunter2", "127.0.0.1", std::nullopt)).Code,
              Code::Success);

    const json::Json save = json::Parse(R"({"Level":7,"Units":[{"Id":101,"Boost":1.5}],"Name":"x y"})");
    ASSERT_EQ(phone.Send(R::SaveProgress, SaveProgress<json::Json>{{}, save}).Code, Code::Success);
    ASSERT_EQ(phone.Send(R::RetrieveProgress).Code, Code::Success);
    EXPECT_EQ(json::Parse(phone.Last<RetrieveProgressReply>().UserProgress), save);

    // The Lynx costs 16 of the 100 a profile starts with: six are bought, the seventh refused.
    Product lynx;
    lynx.ProductType = EProductType::Cat;
    lynx.PuchaseParam = "16";
    int bought = 0;
    while (phone.Send(R::BuyProduct, lynx).Code == Code::Success) ++bought;
    EXPECT_EQ(bought, 6);
    EXPECT_EQ(phone.Callbacks.Calls.back().Code, Code::NoHardCurrency);
    EXPECT_EQ(BalancesOf(phone).Hard, 4);

    Lootbox daily;
    daily.LootboxId = 1;
    ASSERT_EQ(phone.Send(R::OpenLootbox, daily).Code, Code::Success);
    OpenLootboxReply opened = phone.Last<OpenLootboxReply>();
    EXPECT_GE(opened.ScienceReward, 5);
    EXPECT_LE(opened.ScienceReward, 15);
    ASSERT_FALSE(opened.CardRewards.empty());

    ASSERT_EQ(phone.Send(R::TaskComplete, TaskComplete{{}, "merge_20"}).Code, Code::Success);
    // A resent completion answers the same without paying again.
    ASSERT_EQ(phone.Send(R::TaskComplete, TaskComplete{{}, "merge_20"}).Code, Code::Success);
    const Balances expected{static_cast<std::int32_t>(4 + opened.HardReward + 5), opened.ScienceReward};
    EXPECT_EQ(BalancesOf(phone), expected);

    // The same account, freed from the phone and signed in on a second device,
    // sees the same state.
    LocalClient tablet(backend->Domain());
    tablet.Login("tablet");
    ASSERT_EQ(tablet.Send(R::Authorization, Authorization("me@mail.invalid", "hunter2")).Code,
              Code::AccountIsAlreadyTied);
    ASSERT_EQ(tablet.Send(R::UnlinkDevice, Authorization("me@mail.invalid", "hunter2")).Code, Code::Success);
    ASSERT_EQ(tablet.Send(R::Authorization, Authorization("me@mail.invalid", "hunter2")).Code, Code::Success);
    EXPECT_EQ(BalancesOf(tablet), expected);
    ASSERT_EQ(tablet.Send(R::RetrieveProgress).Code, Code::Success);
    EXPECT_EQ(json::Parse(tablet.Last<RetrieveProgressReply>().UserProgress), save);

    backend.reset();
    backend = std::make_unique<RunningBackend>(file);
    LocalClient again(backend->Domain());
    again.Prefs.SetString("ValtorApi.Token", tablet.Api.Token());
    again.Api.Initialize(&again.Callbacks);
    EXPECT_EQ(BalancesOf(again), expected);
    ASSERT_EQ(again.Send(R::CompletedTasks).Code, Code::Success);
    EXPECT_EQ(again.Last<CompletedTasksReply>().Tasks, std::vector<std::string>{"merge_20"});
    ASSERT_EQ(again.Send(R::GetCards).Code, Code::Success);
    EXPECT_FALSE(again.Last<GetCardsReply>().Cards.empty());
    ASSERT_EQ(again.Send(R::RetrieveProgress).Code, Code::Success);
    EXPECT_EQ(json::Parse(again.Last<RetrieveProgressReply>().UserProgress), save);
    // The free box keeps its cooldown across the restart.
    EXPECT_EQ(again.Send(R::OpenLootbox, daily).Code, Code::LootboxIsOnCooldown);
}

TEST(ScriptedSessionTest, AnAddressRegisteredWithADisplayNameIsTheAccountOfTheAddressAlone) {
    TempFolder folder;
    RunningBackend backend(folder.Path() / "backend.db");
    LocalClient phone(backend.Domain());
    phone.Login("phone");
    ASSERT_EQ(phone.Send(R::Register, Register("Me <me@mail.invalid>", "hunter2", "", std::nullopt)).Code, Code::Success);
    EXPECT_EQ(phone.Last<RegisterReply>().Email, "me@mail.invalid");
    LocalClient tablet(backend.Domain());
    tablet.Login("tablet");
    EXPECT_EQ(tablet.Send(R::Authorization, Authorization("me@mail.invalid", "hunter2")).Code, Code::AccountIsAlreadyTied)
        << "the sign-in by the address finds the account";
    EXPECT_EQ(tablet.Send(R::Register, Register("me@mail.invalid", "other", "", std::nullopt)).Code, Code::EmailAlreadyInUse);
}

TEST(ScriptedSessionTest, PasswordsAreStoredSaltedAndHashedOnly) {
    TempFolder folder;
    RunningBackend backend(folder.Path() / "backend.db");
    LocalClient one(backend.Domain());
    LocalClient two(backend.Domain());
    one.Login("one");
    two.Login("two");
    ASSERT_EQ(one.Send(R::Register, Register("a@mail.invalid", "same-password", "", std::nullopt)).Code, Code::Success);
    ASSERT_EQ(two.Send(R::Register, Register("b@mail.invalid", "same-password", "", std::nullopt)).Code, Code::Success);
    auto lock = backend.Db().Lock();
    auto rows = backend.Db().Prepare(
        "SELECT password_salt, password_hash FROM players WHERE email IS NOT NULL ORDER BY email");
    std::vector<std::vector<unsigned char>> salts, hashes;
    while (rows.Step()) {
        salts.push_back(rows.Blob(0));
        hashes.push_back(rows.Blob(1));
        std::string hash(hashes.back().begin(), hashes.back().end());
        EXPECT_EQ(hash.find("same-password"), std::string::npos);
    }
    ASSERT_EQ(hashes.size(), 2u);
    EXPECT_NE(salts[0], salts[1]);
    EXPECT_NE(hashes[0], hashes[1]);
}

}  // namespace
}  // namespace tindrel::testing
