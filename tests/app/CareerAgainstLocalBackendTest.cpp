/*
 * Plays the career, referral and sharing windows of a headless game against a local backend, and
 * checks both what the player sees and what the server's database holds. SetUp brings the game to
 * a playable, settled state and resolves the profile and career view that the tests share. Each
 * test then clicks named elements or fires window signals, waits with Until for the result, and
 * compares it with the server's rows and balances or with what the headless browser and share
 * sheet recorded.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/PercentEncoding.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/HeadlessShareIntent.h"
#include "platform/engine/HeadlessUrlOpener.h"
#include "tests/app/HeadlessGameAgainstBackend.h"
#include "ui/framework/shop/CareerViews.h"
#include "webapi/requests/CompleteAchievement.h"
#include "webapi/requests/Register.h"

namespace tindrel::testing {
namespace {

// 24 x 3600 x 1000 = 86,400,000 milliseconds, the unit of AwayMilliseconds. The nickname test adds
// one more second to get past the edge of the day.
constexpr std::int64_t Day = 24LL * 3600 * 1000;

class CareerAgainstLocalBackend : public GameAgainstLocalBackend {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs with profile and
    // career unset.
    void SetUp() override {
        ASSERT_TRUE(Until([&] { return Composition.IsPlayable(); }));
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(CloseWhatComes());
        profile = Game()->Resolve<PlayerProfile>();
        career = Game()->Resolve<CareerView>();
    }

    // Reads the first player by id, which is the game's own account; an empty table gives an empty
    // string. The lock is declared before the statement, so the statement is gone before the lock
    // is released.
    std::string ServerNick() {
        auto lock = Backend.Db().Lock();
        auto row = Backend.Db().Prepare("SELECT nick FROM players ORDER BY id");
        return row.Step() ? row.Text(0) : std::string();
    }
    // Opens the nickname panel from the career pop-up and waits for the server's price.
    bool OpenNamePanel() {
        return Click("CareerChangeNameOpen") && Until([&] { return TopWindow() == "CareerWindow"; }) &&
               career->ChangeNameContainer.ActiveSelf();
    }
    // A tap on the field, the letters, and the keyboard's done key; then Continue.
    bool ChangeNameTo(const std::string& nick) {
        if (!Click("CareerChangeNameInput")) return false;
        career->ChangeNameInput.InsertText(nick);
        career->ChangeNameInput.Blur();
        // Waits for the profile to carry the new name and then for the game to settle, so the
        // caller can compare names and balances without racing the server's answer.
        return Click("CareerChangeNameContinue") && Until([&] { return profile->Nick == nick; }) && Settle();
    }

    std::shared_ptr<PlayerProfile> profile;
    std::shared_ptr<CareerView> career;
};

TEST_F(CareerAgainstLocalBackend, TheFirstNicknameChangeIsFreeAndTheNextIsPaidAtTheServersPrice) {
    Game()->Resolve<IDataService>()->SetString(StoredKeys::Siteauthorize, "1");
    ASSERT_TRUE(Click("GameplayHudAvatar"));
    ASSERT_TRUE(Until([&] { return TopWindow() == "CareerWindow"; }));

    ASSERT_TRUE(OpenNamePanel());
    EXPECT_TRUE(career->ChangeNameFreeNode.ActiveSelf());
    EXPECT_FALSE(career->ChangeNameValtorImage.ActiveSelf());
    // Serves twice: as the expected result of the free change and as the base from which the paid
    // one is subtracted.
    const Balances before = Server();
    ASSERT_TRUE(ChangeNameTo("Tabby"));
    EXPECT_EQ(ServerNick(), "Tabby");
    EXPECT_EQ(Server(), before) << "the first change costs nothing";
    EXPECT_EQ(career->NickName->Text(), "Tabby");

    // The server allows one change a day.
    AwayMilliseconds += Day + 1000;
    ASSERT_TRUE(OpenNamePanel());
    EXPECT_TRUE(career->ChangeNameValtorImage.ActiveSelf());
    // The price is read from the label, so the test follows what the server asks. With 100 before
    // and a label of 20, the server must hold 80 afterwards.
    const std::int64_t price = std::stoll(career->ChangeNamePrice->Text());
    ASSERT_GT(price, 0);
    ASSERT_TRUE(ChangeNameTo("Tomcat"));
    EXPECT_EQ(ServerNick(), "Tomcat");
    EXPECT_EQ(Server().Hard, before.Hard - price);
    EXPECT_EQ(Client(), Server()) << "the game takes what the server took";
}

TEST_F(CareerAgainstLocalBackend, APlayerWhoRegistersWithTheCodeIsListedWithWhatTheyBrought) {
    const std::int32_t code = profile->ReferralCode;
    ASSERT_GT(code, 0);
    // A second device of the same game registers an account with the code.
    LocalPlayer invited(Backend, "invited-phone");
    ASSERT_EQ(invited.Send(RequestType::Register,
                           tindrel::Register("invited@mail.invalid", "secret", "127.0.0.1", code)),
              ValtorApiErrorCode::Success);
    std::string invitedNick;
    {
        // The inner scope gives the database lock back before the invited player's next request.
        // Offset 1 skips the game's own account and lands on the one just registered.
        auto lock = Backend.Db().Lock();
        auto nick = Backend.Db().Prepare("SELECT nick FROM players ORDER BY id LIMIT 1 OFFSET 1");
        ASSERT_TRUE(nick.Step());
        invitedNick = nick.Text(0);
    }
    // The invited player's second achievement is what credits the inviter.
    const std::int64_t hard = Server().Hard;
    for (const char* key : {"first_merge", "unit_level_5"}) {
        ASSERT_EQ(invited.Send(RequestType::CompleteAchievement, CompleteAchievement{{}, key}),
                  ValtorApiErrorCode::Success);
    }
    // The inviter's credit is 50, so a balance of 100 becomes 150. The same amount is expected
    // below as the text of the one transaction.
    EXPECT_EQ(Server().Hard, hard + 50);

    Game()->Bus().Fire(SignalWindowOpen("ReferralsWindow"));
    // The window is opened as ReferralsWindow but reported as Referrals, so the two names are not
    // interchangeable.
    ASSERT_TRUE(Until([&] { return TopWindow() == "Referrals"; }));
    ASSERT_TRUE(Click("ReferralsTransactionList"));
    auto lists = Game()->Resolve<TransactionListView>();
    // The referral row is waited for, while the transactions are read straight after it, so the
    // test relies on them being there by then.
    ASSERT_TRUE(Until([&] { return lists->ReferralsCollectionItemCollection.Count() == 1; }));
    const auto& referral = *lists->ReferralsCollectionItemCollection.GetItems()[0];
    EXPECT_EQ(referral.Nickname->Text(), invitedNick);
    EXPECT_TRUE(referral.CatAvatar.ActiveSelf()) << "a player of this game";
    ASSERT_EQ(lists->TransactionItemCollection.Count(), 1);
    EXPECT_EQ(lists->TransactionItemCollection.GetItems()[0]->Sum->Text(), "50");
    EXPECT_EQ(lists->TransactionItemCollection.GetItems()[0]->Nickname->Text(), invitedNick);
}

TEST_F(CareerAgainstLocalBackend, TheOwnLinkIsSharedOnANetworkPageAndThroughTheShareSheet) {
    const std::string link = profile->ReferralLink;
    ASSERT_FALSE(link.empty());
    // The casts reach the headless classes that record their calls; if another implementation were
    // bound, the pointer would be null and the assert would stop the test.
    auto browser = std::dynamic_pointer_cast<engine::HeadlessUrlOpener>(Game()->Resolve<engine::IUrlOpener>());
    auto sheet = std::dynamic_pointer_cast<engine::HeadlessShareIntent>(Game()->Resolve<engine::IShareIntent>());
    ASSERT_TRUE(browser && sheet);
    // Pages may have been opened before this point, so the test counts from here.
    const std::size_t opened = browser->Opened().size();

    Game()->Bus().Fire(SignalWindowOpen("ShareInSocialNetworksWindow"));
    ASSERT_TRUE(Until([&] { return TopWindow() == "ShareInSocialNetworksWindow"; }));
    ASSERT_TRUE(Click("ShareTwitter"));
    ASSERT_EQ(browser->Opened().size(), opened + 1);
    const std::string page = browser->Opened().back();
    const std::string escaped = core::PercentEncode(link);
    // Guards the substr below: with a page shorter than the link, the unsigned subtraction would
    // wrap. What stands before the link is left unchecked.
    ASSERT_GE(page.size(), escaped.size());
    EXPECT_EQ(page.substr(page.size() - escaped.size()), escaped);

    ASSERT_TRUE(Click("ShareOther"));
    ASSERT_EQ(sheet->Requests().size(), 1u);
    EXPECT_EQ(sheet->Requests()[0].Text, link);
    // The count has not moved since the network page, so the second share went to the sheet and
    // not to the browser.
    EXPECT_EQ(browser->Opened().size(), opened + 1);
}

}  // namespace
}  // namespace tindrel::testing
