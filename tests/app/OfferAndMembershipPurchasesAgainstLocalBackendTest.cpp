// Paid offers and memberships bought at the app store, played headless against
// the local backend served in this process over loopback HTTP: the server
// credits what the product gives from its own content, and the game ends with
// the server's balances and status.

#include <gtest/gtest.h>

#include <cstdint>
#include "platform/ui/scene/Node.h"
#include <string>

#include "backend/membership/StatusManager.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "ecs/generated/Lootbox/LootboxEntity.h"
#include "foundation/content/economy/LevelsDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IOfferService.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/records/StatusType.h"
#include "foundation/signals/SignalAddExperience.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/sdk/billing/BillingStore.h"
#include "platform/ui/input/EventSystem.h"
#include "tests/app/HeadlessGameAgainstBackend.h"
#include "ui/framework/shop/OfferViews.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel::testing {
namespace {

// The starter offer's lootbox reward.
constexpr std::int32_t StarterLootbox = 2;

class PurchasesAgainstLocalBackend : public GameAgainstLocalBackend {
protected:
    // The game playable and the store started.
    bool Ready() {
        if (!Until([&] { return Composition.IsPlayable(); })) return false;
        if (!Until([&] { return Store().IsInitialized(); })) return false;
        return Settle();
    }

    // Frames until `wanted` is on top and takes taps, closing the pop-ups that
    // come first (a one-time offer asks before it is left; leaving gives it up).
    bool CloseUntil(const std::string& wanted) {
        const bool done = Until([&] {
            const std::string top = TopWindow();
            if (top != wanted) {
                if (top == "ContentUnlocked") Click("ContentUnlockedClose");
                if (top == "LevelUp" || top == "MemberShipWindow") Game()->Bus().Fire(SignalWindowBack());
                if (top == "OfferWindow") Click(Element("OfferAlertConfirm") ? "OfferAlertConfirm" : "OfferClose");
            }
            return TopWindow() == wanted && Stage().Events().IsEnabled();
        });
        if (!done) ADD_FAILURE() << "on top: " << TopWindow();
        return done;
    }

    // Level 3 reached through the game's own experience, the level-up closed,
    // and the starter offer's window up, as the offer service pops it.
    bool OpenStarterOffer() {
        if (!Ready() || !CloseUntil("GameplayHud")) return false;
        auto starter = Game()->Resolve<IOfferService>()->GetAvailableOffer("starter");
        EXPECT_TRUE(starter) << "the server lists the starter offer";
        if (!starter) return false;
        EXPECT_FALSE(starter->IsActive) << "it waits for level 3";
        const auto levels = Game()->Resolve<LevelsDatabase>();
        Game()->Bus().Fire(SignalAddExperience(levels->GetLevelModel(3).Experience));
        EXPECT_EQ(Game()->Resolve<PlayerProfile>()->Level, 3);
        const std::string name = Game()->Resolve<ILocalizationProvider>()->Find("offer.starter.name");
        auto offerView = Game()->Resolve<OfferView>();
        const bool shown = Until([&] {
            const std::string top = TopWindow();
            if (top == "LevelUp") Game()->Bus().Fire(SignalWindowBack());
            if (top == "ContentUnlocked") Click("ContentUnlockedClose");
            return top == "OfferWindow" && offerView->Name->Text() == name && Stage().Events().IsEnabled();
        });
        if (!shown) ADD_FAILURE() << "on top: " << TopWindow();
        return shown && Settle();
    }

    std::int32_t Lootboxes(std::int32_t id) {
        for (LootboxEntity* entity : Contexts::sharedInstance().lootbox().GetEntities()) {
            if (entity->hasId() && entity->id()->Value == id && entity->hasAmount()) return entity->amount()->Value;
        }
        return -1;
    }

    std::int64_t ServerLootboxes(std::int32_t id) {
        auto lock = Backend.Db().Lock();
        auto row = Backend.Db().Prepare("SELECT owned FROM lootboxes WHERE lootbox_id = ?1");
        row.Bind(1, std::int64_t{id});
        return row.Step() ? row.Int(0) : 0;
    }

    std::int64_t ServerMembership() {
        auto lock = Backend.Db().Lock();
        auto row = Backend.Db().Prepare("SELECT membership FROM players");
        return row.Step() ? row.Int(0) : -1;
    }

    sdk::BillingStore& Store() { return *Game()->Resolve<sdk::BillingStore>(); }
};

TEST_F(PurchasesAgainstLocalBackend, TheStarterOfferComesAtLevel3IsBoughtFromItsWindowWithTheServersCreditAndIsNotSoldAgain) {
    ASSERT_TRUE(OpenStarterOffer());
    auto offers = Game()->Resolve<IOfferService>();
    const Balances before = Server();
    ASSERT_EQ(Client(), before);
    const std::int32_t boxes = Lootboxes(StarterLootbox);
    const std::int64_t serverBoxes = ServerLootboxes(StarterLootbox);

    ASSERT_TRUE(Click("OfferBuy"));
    ASSERT_TRUE(Until([&] { return !offers->GetAvailableOffer("starter"); })) << "a bought offer leaves the list";
    ASSERT_TRUE(Settle());
    EXPECT_NE(TopWindow(), "OfferWindow") << "buying closes the offer's window";
    EXPECT_EQ(Server().Hard, before.Hard + 50) << "the server credited the offer's Valtor once";
    EXPECT_EQ(Server().Science, before.Science);
    EXPECT_EQ(Client(), Server()) << "the game keeps the server's balance";
    EXPECT_EQ(Lootboxes(StarterLootbox), boxes + 1) << "the offer's lootbox is given";
    EXPECT_EQ(ServerLootboxes(StarterLootbox), serverBoxes + 1) << "and held by the server, which opens it";
    EXPECT_TRUE(Store().PendingConfirmations().empty());

    // The next start does not sell it again.
    ASSERT_TRUE(ReturnThroughMenu());
    ASSERT_TRUE(Ready());
    EXPECT_FALSE(Game()->Resolve<IOfferService>()->GetAvailableOffer("starter"));
    EXPECT_EQ(Client(), Server());
}

TEST_F(PurchasesAgainstLocalBackend, ACancelledAndAFailedOfferPurchaseCreditNothingAndTheOfferStays) {
    ASSERT_TRUE(OpenStarterOffer());
    auto offers = Game()->Resolve<IOfferService>();
    const Balances before = Server();
    const std::int32_t boxes = Lootboxes(StarterLootbox);

    Store().ScriptCancel();
    ASSERT_TRUE(Click("OfferBuy"));
    ASSERT_TRUE(Settle());
    Store().ScriptFailure(sdk::BillingFailureReason::PaymentDeclined);
    ASSERT_TRUE(Click("OfferBuy"));
    ASSERT_TRUE(Settle());

    EXPECT_EQ(Server(), before);
    EXPECT_EQ(Client(), before);
    EXPECT_EQ(Lootboxes(StarterLootbox), boxes);
    EXPECT_TRUE(offers->GetAvailableOffer("starter")) << "the offer is still for sale";
    EXPECT_EQ(TopWindow(), "OfferWindow") << "its window stays open for another try";
    EXPECT_TRUE(Store().PendingConfirmations().empty());
}

// A site account holding Standart, which the server allows to subscribe in the
// game, buys Silver from its card; the status follows once the delay after a
// purchase has passed and the server has been asked again.
TEST_F(PurchasesAgainstLocalBackend, AMembershipBoughtFromItsCardRaisesTheStatusAfterTheDelay) {
    ASSERT_TRUE(Ready());
    {
        auto lock = Backend.Db().Lock();
        Backend.Db().Prepare("UPDATE players SET email = ?1").Bind(1, "buyer@mail.invalid").Run();
    }
    ASSERT_TRUE(ReturnThroughMenu()) << "the menu's sign-in reads the site account";
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(Game()->Resolve<IDataService>()->Has(StoredKeys::Siteauthorize));
    ASSERT_TRUE(Game()->Resolve<PlayerProfile>()->IsMembershipSubscriptionPurchaseAvailable);
    auto statuses = Game()->Resolve<StatusManager>();
    ASSERT_EQ(statuses->CurrentStatus().Type, StatusType::Standart);
    ASSERT_TRUE(CloseUntil("GameplayHud"));

    Game()->Bus().Fire(SignalWindowOpen::ByName("StatusMembership"));
    ASSERT_TRUE(CloseUntil("StatusMembership"));
    // Silver, the first paid status, shows on the list's first screen once the list is laid out.
    const std::int32_t silver = static_cast<std::int32_t>(StatusType::Silver) + 1;
    const std::string card = "StatusMembershipItem:" + std::to_string(silver);
    ASSERT_TRUE(Until([&] {
        ui::Node* first = Element("StatusMembershipItem:1");
        ui::Node* wanted = Element(card);
        return first && wanted && first->WorldRect().Center().y != wanted->WorldRect().Center().y;
    }));
    ASSERT_TRUE(Click(card));
    ASSERT_TRUE(Until([&] { return ServerMembership() == silver; })) << "the server grants the bought status";
    EXPECT_EQ(statuses->CurrentStatus().Type, StatusType::Standart) << "the game asks only after the delay";

    ASSERT_TRUE(Until([&] { return statuses->CurrentStatus().Type == StatusType::Silver; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Client(), Server());
    EXPECT_TRUE(Store().PendingConfirmations().empty());
}

}  // namespace
}  // namespace tindrel::testing
