// Withdrawal and deposit played headless against the local backend served in
// this process over loopback HTTP, through taps in their windows: the Valtor
// moves between the game's balance and the site's on the server, and the game
// shows what the server holds.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/content/economy/IGameContentDatabase.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Text.h"
#include "tests/app/HeadlessGameAgainstBackend.h"
#include "ui/framework/shop/WalletViews.h"
#include "ui/framework/windows/LocalizedText.h"

namespace tindrel::testing {
namespace {

class WalletAgainstLocalBackend : public GameAgainstLocalBackend {
protected:
    void SetUp() override {
        ASSERT_TRUE(Until([&] { return Composition.IsPlayable(); }));
        ASSERT_TRUE(Game());
        subscriptions += Game()->Bus().Subscribe<SignalGameplayNotification>(
            [this](const SignalGameplayNotification& s) { notifications.push_back(s.Message); });
    }
    void TearDown() override { subscriptions.Clear(); }

    // The player has a confirmed site account on the server, and the game has
    // what its sign-in stores: the site key and the confirmed address.
    void SignInToSite(std::int64_t membership) {
        {
            auto lock = Backend.Db().Lock();
            Backend.Db()
                .Prepare("UPDATE players SET email = 'kit@mail.example', mail_confirmed = 1, membership = ?1")
                .Bind(1, membership)
                .Run();
        }
        Game()->Resolve<IDataService>()->SetString(StoredKeys::Siteauthorize, "1");
        Game()->Resolve<PlayerProfile>()->IsMailConfirmed = true;
        Game()->Resolve<IValtorApiManager>()->TokenValidation();
        ASSERT_TRUE(Settle());
    }
    std::int64_t ServerSite() {
        auto lock = Backend.Db().Lock();
        auto row = Backend.Db().Prepare("SELECT site_balance FROM players");
        return row.Step() ? row.Int(0) : -1;
    }
    void SetServerSite(std::int64_t balance) {
        auto lock = Backend.Db().Lock();
        Backend.Db().Prepare("UPDATE players SET site_balance = ?1").Bind(1, balance).Run();
    }
    // The withdrawal content reached, and the screen opened with the HUD's
    // withdraw button, which waits for the site balance.
    void OpenWithdrawal() {
        const auto contents = Game()->Resolve<IGameContentDatabase>();
        for (GameContentType key : {GameContentType::WithdrawalIntro, GameContentType::Withdrawal}) {
            Game()->Bus().Fire(SignalContentUnlocked(contents->GetGameContent(key)));
        }
        ASSERT_TRUE(CloseWhatComes());
        ASSERT_TRUE(Click("GameplayHudWithdraw"));
        ASSERT_TRUE(Until([&] { return TopWindow() == "Withdrawal"; })) << TopWindow();
    }
    void CloseToHud() {
        ASSERT_TRUE(Until([&] {
            if (TopWindow() != "GameplayHud") Game()->Bus().Fire(SignalWindowBack());
            return TopWindow() == "GameplayHud";
        }));
    }
    std::shared_ptr<DepositView> Deposit() { return Game()->Resolve<DepositView>(); }
    void Type(const std::string& text) {
        ASSERT_TRUE(Click("DepositAmount"));
        ui::InputField& field = Deposit()->InputField;
        while (!field.GetText().empty()) field.DeleteBackward();
        field.InsertText(text);
    }
    // A deposit of what the field holds, its answer awaited.
    void DepositWhatIsTyped() {
        ASSERT_TRUE(Click("DepositOk"));
        ASSERT_TRUE(Settle());
    }

    rx::CompositeDisposable subscriptions;
    std::vector<std::string> notifications;
};

TEST_F(WalletAgainstLocalBackend, WithdrawingMovesTheWholeBalanceToTheSiteOnTheServer) {
    SignInToSite(1);
    const std::int64_t hard = 750;
    ASSERT_TRUE(FundPlayer(hard));
    SetServerSite(40);
    OpenWithdrawal();
    EXPECT_EQ(Game()->Resolve<WithdrawalView>()->SiteBalanceText->Text(), "40");

    ASSERT_TRUE(Click("WithdrawalWithdraw"));
    ASSERT_TRUE(Until([&] { return TopWindow() == "WithdrawConfirm"; })) << TopWindow();
    ASSERT_TRUE(Click("WithdrawConfirmOk"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Until([&] { return TopWindow() == "Withdrawal"; })) << "the wait closed on the answer, not " << TopWindow();

    EXPECT_EQ(Server().Hard, 0) << "the game's balance went down by the whole of it";
    EXPECT_EQ(ServerSite(), 40 + hard) << "and the site's up by as much";
    EXPECT_EQ(Client().Hard, 0) << "the game shows the server's balance";
    EXPECT_TRUE(notifications.empty());

    // Nothing is left to withdraw: OK sends nothing.
    ASSERT_TRUE(Click("WithdrawalWithdraw"));
    ASSERT_TRUE(Until([&] { return TopWindow() == "WithdrawConfirm"; }));
    ASSERT_TRUE(Click("WithdrawConfirmOk"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(TopWindow(), "Withdrawal");
    EXPECT_EQ(ServerSite(), 40 + hard);
}

TEST_F(WalletAgainstLocalBackend, DepositsAtTheServersLimitsArriveAndOneOverTheSiteBalanceIsRefused) {
    // The local server takes 1 to 100000 at a time; the membership id 4 opens deposits.
    SignInToSite(4);
    ASSERT_TRUE(FundPlayer(0));
    SetServerSite(100001);
    OpenWithdrawal();

    // The lower limit, as the pop-up proposes it.
    ASSERT_TRUE(Click("WithdrawalDeposit"));
    ASSERT_TRUE(Until([&] { return TopWindow() == "Deposit"; })) << TopWindow();
    EXPECT_EQ(Deposit()->InputField.GetText(), "1");
    DepositWhatIsTyped();
    EXPECT_EQ(TopWindow(), "Withdrawal") << "a success closes the wait and the pop-up";
    EXPECT_EQ(ServerSite(), 100000);
    EXPECT_EQ(Server().Hard, 1);
    EXPECT_EQ(Client().Hard, 1);

    // The upper limit, as Max fills it.
    ASSERT_TRUE(Click("WithdrawalDeposit"));
    ASSERT_TRUE(Until([&] { return TopWindow() == "Deposit"; }));
    ASSERT_TRUE(Click("DepositMax"));
    EXPECT_EQ(Deposit()->InputField.GetText(), "100000");
    DepositWhatIsTyped();
    EXPECT_EQ(TopWindow(), "Withdrawal");
    EXPECT_EQ(ServerSite(), 0);
    EXPECT_EQ(Server().Hard, 100001);
    EXPECT_EQ(Client().Hard, 100001);
    EXPECT_TRUE(notifications.empty());

    // The balance the pop-up knows is the last one asked for: the server refuses what the site lacks.
    ASSERT_TRUE(Click("WithdrawalDeposit"));
    ASSERT_TRUE(Until([&] { return TopWindow() == "Deposit"; }));
    Type("5");
    DepositWhatIsTyped();
    EXPECT_EQ(notifications, std::vector<std::string>{"Error.UnknownErrorInGame"});
    EXPECT_EQ(TopWindow(), "Deposit") << "a refusal leaves the pop-up open";
    EXPECT_EQ(ServerSite(), 0);
    EXPECT_EQ(Server().Hard, 100001);

    // Opened again, the screen knows the site balance: over it, nothing is sent.
    CloseToHud();
    SetServerSite(3);
    OpenWithdrawal();
    ASSERT_TRUE(Click("WithdrawalDeposit"));
    ASSERT_TRUE(Until([&] { return TopWindow() == "Deposit"; }));
    Type("4");
    DepositWhatIsTyped();
    EXPECT_EQ(Deposit()->ErrorMessage->Text(), "Not enough VALTOR on the site.");
    EXPECT_TRUE(Deposit()->ErrorMessage->Widget()->GetNode().ActiveSelf());
    EXPECT_EQ(ServerSite(), 3);
    EXPECT_EQ(Server().Hard, 100001);
    EXPECT_EQ(Client(), Server());
}

}  // namespace
}  // namespace tindrel::testing
