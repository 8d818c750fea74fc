// The starter offer bought through the offer window, played headless against
// the local backend served in this process over loopback HTTP: the store's
// purchase is credited by the server, the offer's rewards reach the player and
// the offer leaves the list; a cancelled purchase credits nothing and keeps it.

#include <gtest/gtest.h>

#include <string>

#include "foundation/interfaces/IOfferService.h"
#include "foundation/interfaces/IPopUpQueueService.h"
#include "foundation/signals/SignalShowOffer.h"
#include "foundation/utils/DeferredSignal.h"
#include "platform/di/Container.h"
#include "platform/sdk/billing/BillingStore.h"
#include "tests/app/HeadlessGameAgainstBackend.h"

namespace tindrel::testing {
namespace {

class OfferPurchaseAgainstLocalBackend : public GameAgainstLocalBackend {
protected:
    // The game playable, the store started and the starter offer's window on top.
    bool OpenStarterOffer() {
        if (!Until([&] { return Composition.IsPlayable(); })) return false;
        if (!Until([&] { return Game()->Resolve<sdk::BillingStore>()->IsInitialized(); })) return false;
        if (!Until([&] { return Offers().GetAvailableOffer("starter") != nullptr; })) return false;
        const IOfferService::Entry entry = Offers().GetAvailableOffer("starter");
        Game()->Resolve<IPopUpQueueService>()->AddPopUp(
            "OfferWindow", DeferredSignal::Of(SignalShowOffer(entry->Offer, entry->TimeLeftStream())));
        return Until([&] { return TopWindow() == "OfferWindow"; }) && Settle();
    }

    IOfferService& Offers() { return *Game()->Resolve<IOfferService>(); }
    sdk::BillingStore& Store() { return *Game()->Resolve<sdk::BillingStore>(); }
};

TEST_F(OfferPurchaseAgainstLocalBackend, TheStarterOfferBoughtInItsWindowIsCreditedByTheServerAndGoes) {
    ASSERT_TRUE(OpenStarterOffer());
    const Balances before = Server();
    ASSERT_EQ(Client(), before);

    ASSERT_TRUE(Click("OfferBuy"));
    ASSERT_TRUE(Until([&] { return Offers().GetAvailableOffer("starter") == nullptr; })) << "the offer goes once bought";
    ASSERT_TRUE(Settle());
    EXPECT_NE(TopWindow(), "OfferWindow") << "the window closes after the purchase";
    EXPECT_GT(Server().Hard, before.Hard) << "the offer's Valtor are credited";
    EXPECT_EQ(Client(), Server());
    EXPECT_TRUE(Store().PendingConfirmations().empty()) << "the store transaction is confirmed";
}

TEST_F(OfferPurchaseAgainstLocalBackend, ACancelledPurchaseCreditsNothingAndKeepsTheOffer) {
    ASSERT_TRUE(OpenStarterOffer());
    const Balances before = Server();

    Store().ScriptCancel();
    ASSERT_TRUE(Click("OfferBuy"));
    ASSERT_TRUE(Settle());

    EXPECT_EQ(Server(), before);
    EXPECT_EQ(Client(), before);
    EXPECT_NE(Offers().GetAvailableOffer("starter"), nullptr);
    EXPECT_EQ(TopWindow(), "OfferWindow") << "the player may still buy or leave";
    EXPECT_TRUE(Store().PendingConfirmations().empty());
}

}  // namespace
}  // namespace tindrel::testing
