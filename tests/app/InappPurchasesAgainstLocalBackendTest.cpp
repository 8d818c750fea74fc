// Buying in the in-app shop, played headless against the local backend served
// in this process over loopback HTTP: a Valtor pack tapped in the shop is paid
// at the store, credited once by the server from its own catalogue, and the
// game shows the balance the server sends back; a cancelled and a failed
// purchase credit nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/content/offers/IInAppDatabase.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/sdk/billing/BillingStore.h"
#include "platform/ui/input/EventSystem.h"
#include "tests/app/HeadlessGameAgainstBackend.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel::testing {
namespace {

class InappPurchasesAgainstLocalBackend : public GameAgainstLocalBackend {
protected:
    // The game playable, the store started and the in-app shop open.
    bool OpenShop() {
        if (!Until([&] { return Composition.IsPlayable(); })) return false;
        if (!Until([&] { return Store().IsInitialized(); })) return false;
        // The offers of the first session pop up over the HUD; the player closes them.
        if (!Until([&] {
                if (TopWindow() == "OfferWindow") Game()->Bus().Fire(SignalWindowBack());
                if (TopWindow() == "MemberShipWindow") Click("MemberShipClose");
                return TopWindow() == "GameplayHud" && Stage().Events().IsEnabled();
            })) {
            ADD_FAILURE() << "on top: " << TopWindow() << ", input " << Stage().Events().IsEnabled();
            return false;
        }
        // The HUD's shop button unlocks with a later level; until then the shop opens as the game opens it.
        if (!Click("GameplayHudInApp")) Game()->Bus().Fire(SignalWindowOpen(std::string("InappWindow")));
        return Until([&] { return TopWindow() == "InappWindow"; });
    }

    // The first pack the shop sells that grants Valtor.
    InAppItem Pack() {
        for (const InAppItem& item : Game()->Resolve<IInAppDatabase>()->GetItems()) {
            if (item.Reward > 0) return item;
        }
        return {};
    }

    sdk::BillingStore& Store() { return *Game()->Resolve<sdk::BillingStore>(); }
};

TEST_F(InappPurchasesAgainstLocalBackend, APackTappedInTheShopIsCreditedOnceByTheServerAndShownAsTheServersBalance) {
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(Settle());
    const InAppItem pack = Pack();
    ASSERT_FALSE(pack.ProductId.empty()) << "the content sells a Valtor pack";
    const Balances before = Server();
    ASSERT_EQ(Client(), before);

    ASSERT_TRUE(Click("InappItemBuy:" + pack.ProductId));
    ASSERT_TRUE(Until([&] { return Client().Hard != before.Hard; })) << "the token validation brings the balance";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Server().Hard, before.Hard + pack.Reward) << "the server credited the pack once";
    EXPECT_EQ(Client(), Server());
    EXPECT_TRUE(Store().PendingConfirmations().empty()) << "the store transaction is confirmed";
}

TEST_F(InappPurchasesAgainstLocalBackend, ACancelledAndAFailedPurchaseInTheShopCreditNothing) {
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(Settle());
    const InAppItem pack = Pack();
    ASSERT_FALSE(pack.ProductId.empty());
    const Balances before = Server();

    Store().ScriptCancel();
    ASSERT_TRUE(Click("InappItemBuy:" + pack.ProductId));
    ASSERT_TRUE(Settle());
    Store().ScriptFailure(sdk::BillingFailureReason::PaymentDeclined);
    ASSERT_TRUE(Click("InappItemBuy:" + pack.ProductId));
    ASSERT_TRUE(Settle());

    EXPECT_EQ(Server(), before);
    EXPECT_EQ(Client(), before);
    EXPECT_TRUE(Store().PendingConfirmations().empty());
    EXPECT_EQ(TopWindow(), "InappWindow") << "the shop stays open for another try";
}

}  // namespace
}  // namespace tindrel::testing
