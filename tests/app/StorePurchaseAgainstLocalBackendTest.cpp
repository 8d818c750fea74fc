// Buying Valtor in the app store, played headless against the local backend
// served in this process over loopback HTTP: the pack the not-enough-cash
// pop-up offers is paid at the store, credited by the server from its own
// catalogue, and the game shows the balance the server sends back. A cancelled
// and a failed purchase credit nothing; a pending one only once its payment is made.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/signals/SignalNotEnoughHard.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/sdk/billing/BillingStore.h"
#include "tests/app/HeadlessGameAgainstBackend.h"

namespace tindrel::testing {
namespace {

class StorePurchaseAgainstLocalBackend : public GameAgainstLocalBackend {
protected:
    // The game playable, the store started and the pop-up open on the pack
    // nearest above `missing`.
    bool OpenCashPopUp(std::int64_t missing) {
        if (!Until([&] { return Composition.IsPlayable(); })) return false;
        if (!Until([&] { return Game()->Resolve<sdk::BillingStore>()->IsInitialized(); })) return false;
        Game()->Bus().Fire(SignalNotEnoughHard(missing));
        Game()->Bus().Fire(SignalWindowOpen(std::string("NotEnoughCashWindow")));
        return Until([&] { return TopWindow() == "NotEnoughCash"; });
    }

    sdk::BillingStore& Store() { return *Game()->Resolve<sdk::BillingStore>(); }
};

TEST_F(StorePurchaseAgainstLocalBackend, APackBoughtIsCreditedByTheServerAndTheGameShowsTheServersBalance) {
    ASSERT_TRUE(OpenCashPopUp(300));
    ASSERT_TRUE(Settle());
    const Balances before = Server();
    ASSERT_EQ(Client(), before);

    ASSERT_TRUE(Click("NotEnoughCashBuy"));
    ASSERT_TRUE(Until([&] { return Client().Hard != before.Hard; })) << "the token validation brings the balance";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Server().Hard, before.Hard + 550) << "the server credited the 550 pack once";
    EXPECT_EQ(Client(), Server());
    EXPECT_TRUE(Store().PendingConfirmations().empty()) << "the store transaction is confirmed";
}

TEST_F(StorePurchaseAgainstLocalBackend, ACancelledAndAFailedPurchaseCreditNothing) {
    ASSERT_TRUE(OpenCashPopUp(300));
    ASSERT_TRUE(Settle());
    const Balances before = Server();

    Store().ScriptCancel();
    ASSERT_TRUE(Click("NotEnoughCashBuy"));
    ASSERT_TRUE(Settle());
    Store().ScriptFailure(sdk::BillingFailureReason::PaymentDeclined);
    ASSERT_TRUE(Click("NotEnoughCashBuy"));
    ASSERT_TRUE(Settle());

    EXPECT_EQ(Server(), before);
    EXPECT_EQ(Client(), before);
    EXPECT_TRUE(Store().PendingConfirmations().empty());
}

TEST_F(StorePurchaseAgainstLocalBackend, APendingPurchaseIsCreditedOnlyOnceItsPaymentIsMadeAndOnlyOnce) {
    ASSERT_TRUE(OpenCashPopUp(300));
    ASSERT_TRUE(Settle());
    const Balances before = Server();

    Store().ScriptPending();
    ASSERT_TRUE(Click("NotEnoughCashBuy"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Server(), before) << "nothing is paid while the payment waits";
    EXPECT_EQ(Client(), before);

    Store().ApproveDeferred();
    ASSERT_TRUE(Until([&] { return Client().Hard != before.Hard; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Server().Hard, before.Hard + 550);
    EXPECT_EQ(Client(), Server());
}

}  // namespace
}  // namespace tindrel::testing
