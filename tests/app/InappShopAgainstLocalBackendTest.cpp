// The in-app shop played headless against the local backend served in this
// process over loopback HTTP: the server confirms the token before the
// sections show, and the membership cards follow the stock the server has left.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/signals/SignalPaymentInitialized.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "tests/app/HeadlessGameAgainstBackend.h"
#include "ui/framework/shop/InappViews.h"
#include "ui/framework/shop/MembershipViews.h"

namespace tindrel::testing {
namespace {

class InappShopAgainstLocalBackend : public GameAgainstLocalBackend {
protected:
    // Another player of the platform, holding Gold (the protocol's 4); the server sells 50 of them.
    void HoldGold(int i) {
        Backend.Db()
            .Prepare("INSERT INTO players (nick, membership, referral_code, created_at) VALUES (?1, 4, ?2, 0)")
            .Bind(1, "gold-holder-" + std::to_string(i))
            .Bind(2, std::int64_t{900000 + i})
            .Run();
    }
};

TEST_F(InappShopAgainstLocalBackend, TheSectionsShowOnceTheServerConfirmsAndTheCardsFollowItsStock) {
    ASSERT_TRUE(Until([&] { return Composition.IsPlayable(); }));
    di::Container* game = Game();
    ASSERT_TRUE(game);
    // The store has started: the sections fill.
    game->Bus().Fire(SignalPaymentInitialized());
    auto view = game->Resolve<InappView>();
    ASSERT_GT(view->StatusCollection.Count(), 0);

    // Every Gold membership the platform sells is held but one.
    {
        auto lock = Backend.Db().Lock();
        for (int i = 0; i < 49; ++i) HoldGold(i);
    }
    game->Bus().Fire(SignalWindowOpen(std::string("InappWindow")));
    ASSERT_TRUE(Until([&] { return TopWindow() == "InappWindow"; }));
    ASSERT_TRUE(Until([&] { return view->ScrollArea.ActiveSelf(); })) << "the server confirms the token";
    EXPECT_FALSE(view->ServerErrorContainer.ActiveSelf());
    ASSERT_TRUE(Settle());

    const auto& cards = view->StatusCollection.GetItems();
    using S = EShopStatusState;
    for (size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(cards[i]->StatusID());
        EXPECT_NE(cards[i]->State(), S::None);
        EXPECT_NE(cards[i]->State(), S::SoldOut) << "the server has every status in stock";
    }

    {
        auto lock = Backend.Db().Lock();
        HoldGold(49);
    }
    ASSERT_TRUE(Click("InappClose"));
    game->Bus().Fire(SignalWindowOpen(std::string("InappWindow")));
    ASSERT_TRUE(Until([&] { return TopWindow() == "InappWindow"; }));
    ASSERT_TRUE(Settle());
    bool goldSoldOut = false;
    for (const auto& card : cards) {
        // Gold is 4, as the backend numbers it.
        if (card->StatusID() == 4) goldSoldOut = card->State() == S::SoldOut;
    }
    EXPECT_TRUE(goldSoldOut) << "the last Gold is held now";
}

}  // namespace
}  // namespace tindrel::testing
