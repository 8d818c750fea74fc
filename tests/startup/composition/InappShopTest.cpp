/*
 * Drives the in-app shop, its membership cards and windows, and its offer rows inside a headless
 * game scene, and checks what the player would see or buy. A fixture swaps the scene's store,
 * payment, analytics and shop content bindings for fakes, enters the game, and then plays the
 * backend's part by firing signals on the scene's bus. A usual run is store ready, open the
 * window, confirm the token, then tap elements by name through the rig. A second fixture builds on
 * the first to feed offers and one shared countdown into the shop. Results are read from the
 * views, the window stack and the recording fakes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/membership/StatusManager.h"
#include "foundation/content/offers/IOffersSettingsDatabase.h"
#include "foundation/content/offers/InAppDatabase.h"
#include "foundation/interfaces/IInAppOffersCategoryController.h"
#include "foundation/interfaces/IOfferRewardService.h"
#include "foundation/content/economy/IIncomeSettings.h"
#include "economy/offline/EarningUtils.h"
#include "platform/ui/widgets/Text.h"
#include "foundation/content/settings/ShopCategoryDatabase.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/content/skills/IStatusesMembershipDatabase.h"
#include "foundation/content/skills/StatusesDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IPaymentService.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/offers/EShopCategory.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalAvailableMembership.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalGetJackpotPool.h"
#include "foundation/signals/SignalInAppStoreScroll.h"
#include "foundation/signals/SignalPaymentInitialized.h"
#include "foundation/signals/SignalSetMembershipDetailsData.h"
#include "foundation/signals/SignalTokenValidationError.h"
#include "foundation/signals/SignalTokenValidationSuccess.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "monetisation/payments/IPayment.h"
#include "platform/core/Format.h"
#include "platform/engine/HeadlessUrlOpener.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Subject.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/shop/InappViews.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "tests/support/economy/EconomyFakes.h"
#include "ui/framework/shop/OfferViews.h"
#include "ui/framework/shop/MembershipViews.h"
#include "ui/framework/windows/WindowController.h"
#include "ui/shop/inapp/InappController.h"

namespace tindrel::testing {
namespace {

// Two packs: one without a discount, one with 15 percent.
constexpr const char* Catalogue = R"({
  "_products": [
    {"ProductId": "test.small", "Type": 0, "Platform": 3, "Resolver": "Consumable", "ProductKey": "small"},
    {"ProductId": "test.large", "Type": 0, "Platform": 3, "Resolver": "Consumable", "ProductKey": "large"},
    {"ProductId": "test.silvertrial", "Type": 2, "Platform": 3, "Resolver": "Subscription", "ProductKey": "SilverTrial"},
    {"ProductId": "test.standart", "Type": 2, "Platform": 3, "Resolver": "Subscription", "ProductKey": "Standart"},
    {"ProductId": "test.silver", "Type": 2, "Platform": 3, "Resolver": "Subscription", "ProductKey": "Silver"},
    {"ProductId": "test.gold", "Type": 2, "Platform": 3, "Resolver": "Subscription", "ProductKey": "Gold"},
    {"ProductId": "test.platinum", "Type": 2, "Platform": 3, "Resolver": "Subscription", "ProductKey": "Platinum"},
    {"ProductId": "", "Type": 2, "Platform": 3, "Resolver": "Subscription", "ProductKey": "WeeklySilver"},
    {"ProductId": "test.boost", "Type": 0, "Platform": 3, "Resolver": "Consumable", "ProductKey": "boost"},
    {"ProductId": "test.starter", "Type": 0, "Platform": 3, "Resolver": "Consumable", "ProductKey": "starter"}
  ],
  "_inappItems": [
    {"ProductId": "test.small", "Platform": 3, "Icon": "valtor_1", "Reward": 500, "Price": 0.99, "Discount": 0},
    {"ProductId": "test.large", "Platform": 3, "Icon": "valtor_2", "Reward": 25000, "Price": 9.99, "Discount": 15}
  ]
})";

// Valtor 0, science 2, memberships 1: the sections take those sibling indices.
constexpr const char* Sections = R"({"categories": [
  {"CategoryType": 1, "Order": 0}, {"CategoryType": 10, "Order": 2}, {"CategoryType": 2, "Order": 1},
  {"CategoryType": 9, "Order": 3}]})";

// Builds a membership row whose Id is the type's number plus one, so the row for Silver gets Id 3
// and "Offer 3" as its name. The payments are the same for every row: 10 a day for 30 days plus 5
// at once, which is where the totals 300 and 305 in the tests come from.
StatusMembershipVo Offer(StatusType type, int32_t order, bool active) {
    StatusMembershipVo row;
    row.Id = static_cast<int32_t>(type) + 1;
    row.Type = type;
    row.Name = "Offer " + std::to_string(row.Id);
    row.ValtorCount = 10;
    row.ImmediatelyValtorCount = 5;
    row.Duration = 30;
    row.Order = order;
    row.IsActive = active;
    return row;
}

// Stands in for the purchase service. A purchase is recorded by product id and nothing more
// happens: no result is reported back, so a test sees which product was asked for and how often,
// in order.
class RecordingStore final : public IPaymentService {
public:
    void BuyProduct(const std::string& productId) override { Bought.push_back(productId); }
    StoreProductMetadata GetPrice(const std::string& productId) override {
        StoreProductMetadata price;
        // A product without an entry in Prices costs 1.5, so the membership cards and the
        // "starter" offer show "1.5 EUR" while "boost" shows its listed 4.99.
        price.LocalizedPrice = Prices.count(productId) ? Prices.at(productId) : 1.5;
        price.IsoCurrencyCode = "EUR";
        return price;
    }
    std::map<std::string, double> Prices{{"test.small", 0.99}, {"test.large", 9.99}, {"test.boost", 4.99}};
    std::vector<std::string> Bought;
};

// The game's own store adapter, which never starts here: the test says when
// the store is ready.
class StoreThatNeverStarts final : public IPayment {
public:
    std::string StoreName() const override { return "Test"; }
    // Stays false for good, and Initialize below does nothing, so no start comes from this
    // adapter. The shop's store becomes ready when a test calls StoreReady.
    bool IsInitialized() const override { return false; }
    void Initialize(const std::vector<InAppProduct>&) override {}
    void Listen(std::function<void(const PurchaseResult&)>) override {}
    void BuyProduct(const std::string&) override {}
    StoreProductMetadata GetPrice(const std::string&) override { return {}; }
};

// The game scene of a player whose tutorial is done, with the test's store,
// catalogue and section order; every tap goes through the stage's event system.
class InappShop : public ::testing::Test {
protected:
    // The overrides are handed to the rig as an installer, which receives the scene's container.
    // The lambda copies the two shared pointers, so the scene and the fixture hold the same fakes
    // and a test can read what the scene recorded.
    InappShop()
        : rig(RigTutorial::Done, {Installer([store = store, analytics = analytics](di::Container& scene) {
                  // The cast to the interface pointer makes FromInstance receive exactly the type
                  // that is bound, not the concrete fake.
                  scene.Rebind<IPaymentService>().FromInstance(std::static_pointer_cast<IPaymentService>(store));
                  scene.Rebind<IAnalyticsWrapper>().FromInstance(std::static_pointer_cast<IAnalyticsWrapper>(analytics));
                  scene.Rebind<IPayment>().FromInstance(
                      std::static_pointer_cast<IPayment>(std::make_shared<StoreThatNeverStarts>()));
                  // Packs and products come from the Catalogue text above, so the expected prices,
                  // rewards and discounts in the tests can be checked against it.
                  scene.Rebind<IInAppDatabase>().FromInstance(
                      std::static_pointer_cast<IInAppDatabase>(InAppDatabase::ReadJson(Catalogue)));
                  scene.Rebind<IShopCategoryDatabase>().FromInstance(
                      std::static_pointer_cast<IShopCategoryDatabase>(ShopCategoryDatabase::ReadJson(Sections)));
              })}) {}

    // Runs before each test body. A fatal failure here makes gtest skip the body, so the tests can
    // use game without checking it again.
    void SetUp() override {
        game = rig.EnterGame();
        ASSERT_TRUE(game);
        // The test answers the stock itself.
        rig.Silent.push_back("GetAvailableMemberships");
        // Views are resolved from the scene's own container, so these are the objects the scene's
        // controllers work on. Resolving has to wait until EnterGame has returned the container.
        view = game->Resolve<InappView>();
        localization = game->Resolve<ILocalizationProvider>();
        // Subscribed after the game has been entered, so the list holds the listen and stop
        // requests from then on and nothing from the scene's start.
        jackpot = game->Bus().Subscribe<SignalGetJackpotPool>(
            [this](const SignalGetJackpotPool& signal) { JackpotListening.push_back(signal.isListen); });
    }

    // Rows are put into the database before the start signal because the shop fills its cards on
    // that signal; rows set afterwards would miss it. An empty list leaves the database as it is,
    // so a test that passes no offers runs with the rows already there.
    void StoreReady(std::vector<StatusMembershipVo> offers = {}) {
        if (!offers.empty()) game->Resolve<IStatusesMembershipDatabase>()->SetMemberships(std::move(offers));
        game->Bus().Fire(SignalPaymentInitialized());
    }

    // Asks for the window by signal and runs frames until it is on top. The second wait is for the
    // close button, because a test may tap elements right after this call.
    void Open() {
        game->Bus().Fire(SignalWindowOpen(std::string("InappWindow")));
        rig.Until([&] { return TopWindow() == "InappWindow"; });
        rig.Until([&] { return rig.Element("InappClose") != nullptr; });
    }

    // Plays the backend's answer to the token check. Both branches carry the code Success, so it
    // is the signal's type that tells a confirmed token from an error. The success answer names
    // Standart as the player's membership, which leaves the paid statuses open to buy.
    void Token(bool success) {
        if (success) {
            TokenValidationReply standart;
            standart.Membership = game->Resolve<StatusesDatabase>()->GetStatusByType(StatusType::Standart).Id;
            game->Bus().Fire(SignalTokenValidationSuccess(standart, ValtorApiErrorCode::Success));
        } else {
            game->Bus().Fire(SignalTokenValidationError(ValtorApiErrorCode::Success));
        }
        // One frame passes before the caller reads the views.
        rig.Frame();
    }

    // Plays the backend's answer about the remaining statuses. The three counts map to Silver,
    // Gold and Platinum; the weekly Silver card has none of its own here, and with five Silver
    // left it turns Available together with the Silver card.
    void Amounts(int32_t silver, int32_t gold, int32_t platinum) {
        AvailableMembershipsReply reply;
        reply.SilverStatusesAmount = silver;
        reply.GoldStatusesAmount = gold;
        reply.PlatinumStatusesAmount = platinum;
        game->Bus().Fire(SignalAvailableMembership(reply));
    }

    // Reads the last entry of the window stack, the topmost window. The stack must not be empty,
    // which holds in the game scene as long as the "GameplayHud" window remains at its bottom.
    std::string TopWindow() { return game->Resolve<WindowController>()->Stack().back()->Name(); }

    // Lists the section nodes as they lie in the scroll content. Child order is the order on
    // screen, so this shows the outcome of the sorting and not the setting it came from.
    std::vector<std::string> SectionOrder() {
        std::vector<std::string> names;
        ui::Node* content = view->Root().Find("Panel/Scroll/Viewport/Content");
        for (const auto& child : content->Children()) names.push_back(child->Name());
        return names;
    }

    // Store and analytics must be declared before the rig. Members are initialised in declaration
    // order, and the rig's installer copies these two pointers; declared later, they would be
    // copied before they exist.
    std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    StartupRig rig;
    // Not owned here. It points to the container that the rig's EnterGame returned, so it is good
    // for use from SetUp on and null before that.
    di::Container* game = nullptr;
    std::shared_ptr<InappView> view;
    std::shared_ptr<ILocalizationProvider> localization;
    std::vector<bool> JackpotListening;
    // Declared last and therefore destroyed first, ahead of the list its handler appends to and
    // ahead of the rig.
    rx::Disposable jackpot;
};

TEST_F(InappShop, SectionsTakeTheSiblingIndexOfTheirOrder) {
    const std::vector<std::string> order = SectionOrder();
    // Guards the begin() + 4 below, which would run past the end of a shorter list. Further
    // sections may follow the first four, so only those four are compared.
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 4),
              (std::vector<std::string>{"Valtor", "Membership", "Science", "LootBoxes"}));
}

TEST_F(InappShop, SectionsShowOnlyAfterTheTokenIsConfirmedAndAnErrorShowsInstead) {
    StoreReady();
    Open();
    EXPECT_FALSE(view->ScrollArea.ActiveSelf());
    EXPECT_FALSE(view->ServerErrorContainer.ActiveSelf());
    // Opening the window is what sends the token check, and until an answer arrives neither the
    // sections nor the error container is shown.
    EXPECT_GE(rig.Api->Count("TokenValidation"), 1u);

    Token(false);
    EXPECT_FALSE(view->ScrollArea.ActiveSelf());
    EXPECT_TRUE(view->ServerErrorContainer.ActiveSelf());

    // A confirmed token after an error swaps the two containers back, so an error is not final
    // while the window stays open.
    Token(true);
    EXPECT_TRUE(view->ScrollArea.ActiveSelf());
    EXPECT_FALSE(view->ServerErrorContainer.ActiveSelf());

    // Closing hides the window; a token answer that comes later changes nothing.
    ASSERT_TRUE(rig.Click("InappClose"));
    EXPECT_NE(TopWindow(), "InappWindow");
    Token(false);
    EXPECT_TRUE(view->ScrollArea.ActiveSelf());
    // One request to listen to the jackpot when the window opened and one to stop when it closed.
    // The late token answer adds no third entry.
    EXPECT_EQ(JackpotListening, (std::vector<bool>{true, false}));
}

TEST_F(InappShop, ValtorPacksShowTheStorePriceAndBuyTheirProduct) {
    StoreReady();
    Open();
    Token(true);
    const auto& packs = view->ValtorItems.GetItems();
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0]->Price->Text(), "0.99 EUR");
    // The reward has no thousands to separate at 500, while 25000 in the second pack is written
    // with a gap as "25 000".
    EXPECT_EQ(packs[0]->RewardCount->Text(), "500");
    EXPECT_FALSE(packs[0]->DiscountContaiter.ActiveSelf());
    EXPECT_EQ(packs[1]->RewardCount->Text(), "25 000");
    EXPECT_TRUE(packs[1]->DiscountContaiter.ActiveSelf());
    EXPECT_EQ(packs[1]->DiscountText->Text(), "+15%");

    ASSERT_TRUE(rig.Click("InappItemBuy:test.small"));
    // The list holds exactly one entry, so one tap means one purchase, and it is the product of
    // the tapped pack.
    EXPECT_EQ(store->Bought, std::vector<std::string>{"test.small"});
}

TEST_F(InappShop, NothingIsFilledBeforeTheStoreStartsAndFillingHappensOnce) {
    Open();
    Token(true);
    // An open window and a confirmed token are not enough to fill the shop. The packs need store
    // prices, and these wait for the start signal.
    EXPECT_EQ(view->ValtorItems.Count(), 0);
    EXPECT_EQ(view->StatusCollection.Count(), 0);
    StoreReady();
    StoreReady();
    // The start signal has been fired twice. Filling on each of them would give 4 packs instead of
    // 2.
    EXPECT_EQ(view->ValtorItems.Count(), 2);
}

TEST_F(InappShop, TheCoachUnlockShowsTheScienceAndLootboxSectionsAndNothingElseDoes) {
    StoreReady();
    EXPECT_FALSE(view->GetCategory(EShopCategory::Science).CollectionRoot->ActiveSelf());
    GameContentVo other;
    other.Key = GameContentType::InAppShop;
    // An unlock of some other content, even the shop itself, must leave both sections off; just
    // the Coach key below turns them on.
    game->Bus().Fire(SignalContentUnlocked(other));
    EXPECT_FALSE(view->GetCategory(EShopCategory::Science).IsActive);
    EXPECT_FALSE(view->GetCategory(EShopCategory::LootBoxes).IsActive);
    GameContentVo coach;
    coach.Key = GameContentType::Coach;
    game->Bus().Fire(SignalContentUnlocked(coach));
    EXPECT_TRUE(view->GetCategory(EShopCategory::Science).CollectionRoot->ActiveSelf());
    EXPECT_TRUE(view->GetCategory(EShopCategory::LootBoxes).CollectionRoot->ActiveSelf());
}

TEST_F(InappShop, AScrollRequestWaitsForTheTokenAndTheLastOneWins) {
    StoreReady();
    Open();
    game->Bus().Fire(SignalInAppStoreScroll(EShopCategory::Valtor));
    game->Bus().Fire(SignalInAppStoreScroll(EShopCategory::Membership));
    Token(false);
    // A position of 1 is the top of the scroll, where the window starts. A failed token leaves it
    // there although a request is waiting.
    EXPECT_EQ(view->Scroll.VerticalNormalizedPosition(), 1.0f) << "nothing scrolls on an error";
    EXPECT_EQ(game->Resolve<InappController>()->PendingCategory(), EShopCategory::Membership)
        << "an error keeps the request for the next confirmed token";
    Token(true);
    // The target is asked for after the token is confirmed, since that is when the sections are
    // shown and laid out for the player.
    const float target = view->GetCategoryPosition(EShopCategory::Membership);
    // The scroll moves over several frames, so the test waits until it is within 0.001 of the
    // target and does not demand an exact float.
    EXPECT_TRUE(rig.Until([&] { return std::abs(view->Scroll.VerticalNormalizedPosition() - target) < 1e-3f; }));
    EXPECT_LT(target, 1.0f) << "the membership section is below the first screen";
    // The request is used up once it has been served. If it stayed, the next confirmed token would
    // scroll the player there again.
    EXPECT_EQ(game->Resolve<InappController>()->PendingCategory(), EShopCategory::None);
}

TEST_F(InappShop, AnUnknownCategoryFailsNamingTheView) {
    try {
        // The call is expected to throw. If it returns, FAIL on the next line ends the test, and
        // the check in the handler is never reached.
        view->GetCategory(EShopCategory::None);
        FAIL() << "no section is the None category";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "[InappView] Category with type 0 not found");
    }
}

// Silver below Gold below Platinum; the trial row is inactive and Standart is
// the player's own, with the lowest order of all.
std::vector<StatusMembershipVo> Offers() {
    // The table order differs from the order on screen. Left unsorted, the active rows would give
    // the ids 5, 3, 4, 6; sorted by their order they give 3, 6, 4, 5. Silver and the weekly Silver
    // share order 2, so their place relative to each other depends on the sort being stable.
    return {Offer(StatusType::Platinum, 4, true), Offer(StatusType::Standart, 0, false),
            Offer(StatusType::Silver, 2, true), Offer(StatusType::Gold, 3, true),
            Offer(StatusType::SilverTrial, 1, false), Offer(StatusType::WeeklySilver, 2, true)};
}

// Collects the state of each card from left to right, so a whole set of cards can be compared in
// one check. The cast is there to reach the collection through a const view; the cards are just
// read.
std::vector<EShopStatusState> States(const InappView& view) {
    std::vector<EShopStatusState> states;
    for (const auto& card : const_cast<InappView&>(view).StatusCollection.GetItems()) states.push_back(card->State());
    return states;
}

TEST_F(InappShop, MembershipCardsFollowTheOfferOrderAndTheRemainingStock) {
    StoreReady(Offers());
    std::vector<int32_t> ids;
    for (const auto& card : view->StatusCollection.GetItems()) ids.push_back(card->StatusID());
    EXPECT_EQ(ids, (std::vector<int32_t>{3, 6, 4, 5})) << "by order, equal orders in table order, inactive left out";
    using S = EShopStatusState;
    // Before any stock answer has arrived every card counts as sold out, so nothing can be bought
    // on a guess.
    EXPECT_EQ(States(*view), (std::vector<S>{S::SoldOut, S::SoldOut, S::SoldOut, S::SoldOut}));

    // Silver is 3, Gold 4, Platinum 5 and the weekly Silver 6, as the backend numbers them.
    Amounts(5, 0, 3);
    // With 5 Silver, 0 Gold and 3 Platinum, the Gold card in third place is the one sold out. The
    // two Silver cards before it share the count of 5.
    EXPECT_EQ(States(*view), (std::vector<S>{S::Available, S::Available, S::SoldOut, S::Available}));
    const auto& cards = view->StatusCollection.GetItems();
    EXPECT_EQ(cards[0]->ButtonText->Text(), "1.5 EUR");
    EXPECT_EQ(cards[2]->AmountText->Text(), core::Format(localization->Find("Ui.Membership.Left"), {0}));
    EXPECT_EQ(cards[3]->AmountText->Text(), core::Format(localization->Find("Ui.Membership.Left"), {3}));
    // 10 a day for 30 days makes 300. The immediate 5 is left out on the card and added in the
    // details window, which shows 305.
    EXPECT_EQ(cards[0]->TotalAmount->Text(), core::Format(localization->Find("Ui.Membership.Total"), {"300"}))
        << "the card's total is the daily payments only";

    // A player holding Gold: the lower statuses cannot be bought, Gold is held.
    Amounts(5, 2, 3);
    TokenValidationReply gold;
    gold.Membership = game->Resolve<StatusesDatabase>()->GetStatusByType(StatusType::Gold).Id;
    game->Bus().Fire(SignalTokenValidationSuccess(gold, ValtorApiErrorCode::Success));
    ASSERT_EQ(game->Resolve<StatusManager>()->CurrentStatus().Type, StatusType::Gold);
    // The stock is answered once more after the status has changed, so the states are read after
    // an answer that found Gold as the current status.
    Amounts(5, 2, 3);
    // The cards are Silver, weekly Silver, Gold and Platinum. Gold has order 3, so both cards of
    // order 2 lie below it and cannot be bought, Gold itself is held, and Platinum above it stays
    // open with 3 left.
    EXPECT_EQ(States(*view), (std::vector<S>{S::NotAvailable, S::NotAvailable, S::AlreadyHave, S::Available}));
    EXPECT_EQ(cards[0]->ButtonText->Text(), "");
    EXPECT_EQ(cards[2]->ButtonText->Text(), localization->Find("Ui.Button.AlreadyHave"));
    // The two blocked cases look different: a lower status loses its button altogether, while the
    // held one keeps a button with a text that cannot be pressed.
    EXPECT_FALSE(cards[0]->Button.GetNode().ActiveSelf());
    EXPECT_FALSE(cards[2]->Button.Interactable);
}

TEST_F(InappShop, ACardOpensItsDetailsWhoseBuyButtonAsksASignInFirst) {
    StoreReady(Offers());
    Open();
    Token(true);
    Amounts(5, 2, 3);
    game->Bus().Fire(SignalInAppStoreScroll(EShopCategory::Membership));
    const float target = view->GetCategoryPosition(EShopCategory::Membership);
    // The card lies below the first screen, and taps go through the stage's event system, so the
    // scroll has to arrive before the card can be hit.
    ASSERT_TRUE(rig.Until([&] { return std::abs(view->Scroll.VerticalNormalizedPosition() - target) < 1e-3f; }));
    ASSERT_TRUE(rig.Click("StatusItem:3"));
    ASSERT_EQ(TopWindow(), "MembershipDetails");
    auto details = game->Resolve<MembershipDetailsView>();
    EXPECT_EQ(details->HeaderText->Text(), "Offer 3");
    EXPECT_EQ(details->ButtonText->Text(), "1.5 EUR");
    // 10 times 30 is 300, plus the 5 paid at once.
    EXPECT_EQ(details->TotalAmount->Text(), "305") << "the details add the immediate payment";
    EXPECT_FALSE(details->HintContainer.ActiveSelf());
    const auto& rows = details->CollectionView.GetItems();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->Description->Text(), core::Format(localization->Find("Ui.Membership.MenuNow"), {5}));
    EXPECT_EQ(rows[1]->Description->Text(),
              core::Format(localization->Find("Ui.Membership.MenuDailyRewards"), {10, 30}));
    // Lines lie behind every second row, starting with the second: the row at index 0 has none and
    // the one at index 1 has them.
    EXPECT_FALSE(rows[0]->BackgroundLines.ActiveSelf());
    EXPECT_TRUE(rows[1]->BackgroundLines.ActiveSelf());

    ASSERT_TRUE(rig.Click("MembershipDetailsBuy"));
    EXPECT_EQ(TopWindow(), "Authorization");
    // No site account is signed in here, so the tap leads to the sign-in window and no purchase
    // reaches the store.
    EXPECT_TRUE(store->Bought.empty());
}

// Counts how often a button ran it, which tells apart a listener that was replaced, one that is
// still attached and one attached twice.
class CountingListener final : public IButtonListener {
public:
    void Invoke() override { ++Runs; }
    int Runs = 0;
};

// Builds a details record in which the listener, the lines, the total and the hint vary and the
// rest is fixed. The listener is passed as a shared pointer, so the test keeps its own hold on it
// and can read the count later.
OfferDataVo Details(std::shared_ptr<IButtonListener> listener, std::vector<OfferItemDataVo> items, int32_t total,
                    std::string hint) {
    return OfferDataVo(3, std::move(listener), std::move(items), Sprite("status_2_menu"), Sprite("membership_background"),
                       "2 EUR", "Header", total, std::move(hint));
}

TEST_F(InappShop, TheDetailsShowTheLastRecordAndItsButtonRunsOnlyThatRecordsListener) {
    auto details = game->Resolve<MembershipDetailsView>();
    auto first = std::make_shared<CountingListener>();
    auto second = std::make_shared<CountingListener>();
    const Sprite icon("icon_reward_hard");
    // Both records are sent while the window is still closed, so the view has to take them in
    // without being shown. This first one has four lines and makes four rows.
    game->Bus().Fire(SignalSetMembershipDetailsData(
        Details(first, {{icon, "a", 0}, {icon, "b", 5}, {icon, "c", 0}, {icon, "d", 0}}, 0, "")));
    game->Bus().Fire(SignalSetMembershipDetailsData(Details(second, {{icon, "e", 0}, {icon, "f", 0}}, 1500, "hint")));
    // The name asked for and the name on the stack differ: "MembershipDetailsWindow" opens the
    // window that calls itself "MembershipDetails".
    game->Bus().Fire(SignalWindowOpen(std::string("MembershipDetailsWindow")));
    ASSERT_TRUE(rig.Until([&] { return TopWindow() == "MembershipDetails"; }));

    const auto& rows = details->CollectionView.GetItems();
    ASSERT_EQ(rows.size(), 4u) << "rows made for the first record stay";
    // The second record has two lines, so the first two of the four rows are filled again and
    // shown, and the other two are kept but hidden.
    const std::vector<bool> shown{rows[0]->Root().ActiveSelf(), rows[1]->Root().ActiveSelf(),
                                  rows[2]->Root().ActiveSelf(), rows[3]->Root().ActiveSelf()};
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));
    EXPECT_GT(rows[0]->Root().Transform().SizeDelta.y, rows[1]->Root().Transform().SizeDelta.y)
        << "the first line is the tall one";
    // The fourth row still has the layout it got from the first record. Its height equals the
    // second row's, so it is the first place alone that is taller.
    EXPECT_EQ(rows[1]->Root().Transform().SizeDelta.y, rows[3]->Root().Transform().SizeDelta.y);
    EXPECT_TRUE(rows[3]->BackgroundLines.ActiveSelf());
    EXPECT_EQ(rows[1]->Description->Text(), "f");
    EXPECT_FALSE(rows[1]->Amount->Widget()->GetNode().ActiveSelf()) << "an amount of 0 is not shown";
    EXPECT_TRUE(details->TotalContainer.ActiveSelf());
    // Compared through the same formatter the game uses, so the check is about the total and not
    // about how 1500 is abbreviated.
    EXPECT_EQ(details->TotalAmount->Text(), SIUtils::GetValueWithSuffix(1500));
    EXPECT_TRUE(details->HintContainer.ActiveSelf());

    ASSERT_TRUE(rig.Click("MembershipDetailsBuy"));
    ASSERT_TRUE(rig.Click("MembershipDetailsBuy"));
    EXPECT_EQ(first->Runs, 0);
    // Two taps, two runs. A listener added for each record without removing the last would have
    // left a count on the first one, and one attached twice would give 4 here.
    EXPECT_EQ(second->Runs, 2) << "the buy button does not close the window";
    ASSERT_TRUE(rig.Click("MembershipDetailsClose"));
    EXPECT_NE(TopWindow(), "MembershipDetails");
}

// The status window builds its cards at the scene's start, from the pack's rows.
TEST_F(InappShop, TheStatusWindowListsEveryOfferAndSendsAllButAStandartPlayerToTheSite) {
    // The interface is cast to the headless opener because the list of opened addresses is read
    // from that class.
    auto opener = std::dynamic_pointer_cast<engine::HeadlessUrlOpener>(game->Resolve<engine::IUrlOpener>());
    ASSERT_TRUE(opener);
    auto statusView = game->Resolve<StatusMembershipView>();
    std::vector<int32_t> expected;
    // Expected ids are taken from the database as it stands, without sorting or filtering, unlike
    // the shop's cards, which are sorted and leave inactive rows out.
    for (const auto& row : game->Resolve<IStatusesMembershipDatabase>()->Statuses()) expected.push_back(row.Id);
    std::vector<int32_t> ids;
    for (const auto& card : statusView->StatusCollection.GetItems()) ids.push_back(card->StatusID());
    EXPECT_EQ(ids, expected) << "inactive offers too, in table order";
    const std::string url = game->Resolve<UrlSettings>()->StatusMembership;
    auto data = game->Resolve<IDataService>();
    auto profile = game->Resolve<PlayerProfile>();

    // One full visit: open the status window, tap the card with this id, note which window is then
    // on top, and go back to the game. The checks inside are EXPECT because gtest's ASSERT macros
    // need a function that returns void, and this one returns the window's name.
    const auto press = [&](int32_t id) {
        game->Bus().Fire(SignalWindowOpen::ByName("StatusMembership"));
        EXPECT_TRUE(rig.Until([&] { return TopWindow() == "StatusMembership"; }));
        EXPECT_TRUE(rig.Click("StatusMembershipItem:" + std::to_string(id)));
        const std::string top = TopWindow();
        // Each signal goes back by one step, so the loop repeats until the game's own window is on
        // top. The next visit then starts from the same place, whatever the tap had opened.
        while (TopWindow() != "GameplayHud") {
            game->Bus().Fire(SignalWindowBack());
            rig.Frame();
        }
        return top;
    };
    // No site account: the login, never the store or the site.
    EXPECT_EQ(press(1), "LoginGame");
    EXPECT_TRUE(opener->Opened().empty());

    // Marks the site account as signed in. From here on a tap no longer leads to the login, and
    // the purchase flag of the profile decides between the store and the site.
    data->SetString(StoredKeys::Siteauthorize, "1");
    profile->IsMembershipSubscriptionPurchaseAvailable = false;
    press(1);
    EXPECT_EQ(opener->Opened(), std::vector<std::string>{url}) << "the backend does not allow the store";

    profile->IsMembershipSubscriptionPurchaseAvailable = true;
    press(2);
    // The card with id 2 buys the product listed under the key "Standart" in the Catalogue. The
    // list holds one entry, so the two visits before this one bought nothing.
    EXPECT_EQ(store->Bought, std::vector<std::string>{"test.standart"});

    TokenValidationReply gold;
    gold.Membership = game->Resolve<StatusesDatabase>()->GetStatusByType(StatusType::Gold).Id;
    game->Bus().Fire(SignalTokenValidationSuccess(gold, ValtorApiErrorCode::Success));
    ASSERT_EQ(game->Resolve<StatusManager>()->CurrentStatus().Type, StatusType::Gold);
    // The validation's answer says whether the site account is signed in; this one is.
    data->SetString(StoredKeys::Siteauthorize, "1");
    // The status window is still on top after the tap: a player who holds Gold gets neither a
    // login nor a purchase window, and the site opens for the second time.
    EXPECT_EQ(press(1), "StatusMembership");
    EXPECT_EQ(opener->Opened().size(), 2u) << "a held status is upgraded on the site";
    EXPECT_EQ(store->Bought.size(), 1u);
}

TEST_F(InappShop, TheSignInSuggestionOffersWhatTheSiteAccountAllows) {
    auto opener = std::dynamic_pointer_cast<engine::HeadlessUrlOpener>(game->Resolve<engine::IUrlOpener>());
    ASSERT_TRUE(opener);
    auto suggestion = game->Resolve<LoginSuggestView>();
    game->Bus().Fire(SignalWindowOpen(std::string("MemberShipWindow")));
    ASSERT_TRUE(rig.Until([&] { return TopWindow() == "MemberShipWindow"; }));
    EXPECT_EQ(suggestion->Header->Text(), localization->Find("Ui.OfferRegister.Header"));
    ASSERT_TRUE(rig.Click("MemberShipLogin"));
    // The login is on top right after the tap, with no frames run in between.
    EXPECT_EQ(TopWindow(), "LoginGame") << "the suggestion closes and the login opens";
    game->Bus().Fire(SignalWindowBack());
    rig.Frame();

    // The same window is opened again with the site account signed in. The header now offers the
    // membership where it offered registration before, so the content is chosen anew on each
    // opening.
    game->Resolve<IDataService>()->SetString(StoredKeys::Siteauthorize, "1");
    game->Bus().Fire(SignalWindowOpen(std::string("MemberShipWindow")));
    ASSERT_TRUE(rig.Until([&] { return TopWindow() == "MemberShipWindow"; }));
    EXPECT_EQ(suggestion->Header->Text(), localization->Find("Ui.OfferMembership.Header"));
    ASSERT_TRUE(rig.Click("MemberShipBuy"));
    EXPECT_NE(TopWindow(), "MemberShipWindow");
    // The list holds a single address, so the login tap before it opened nothing on the site.
    EXPECT_EQ(opener->Opened(), std::vector<std::string>{game->Resolve<UrlSettings>()->StatusMembership});
}

}  // namespace

// The content's offers as the offer display service hands them over: "boost"
// is timed, in the special offers, at 50 percent; "starter" is a one-time
// beginner offer.
class InappShopOffers : public InappShop {
protected:
    // Hands out a copy. A test may change the discount or the section of its offer without
    // touching the database the scene reads from.
    OfferSettingsVo ContentOffer(const std::string& key) {
        return game->Resolve<IOffersSettingsDatabase>()->GetOfferByKey(key);
    }

    // Plays the offer service's part. Every offer added gets the same countdown, so one value sent
    // through timeLeft reaches all the rows that follow it.
    void Add(const OfferSettingsVo& offer) {
        game->Resolve<IInAppOffersCategoryController>()->AddOfferItem(offer, timeLeft.AsObservable());
    }

    // Finds a row by its offer's key, or gives null when there is none, which is how the tests
    // tell a removed row from a hidden one. The shared pointer keeps the view alive for the test
    // even after the shop has dropped it.
    std::shared_ptr<OfferShopItemView> Row(const std::string& key) {
        for (const auto& row : view->OfferItems.GetItems()) {
            if (row->Key == key) return row;
        }
        return nullptr;
    }

    // The node that holds a section's rows. GetCategory throws for a category without a section,
    // so no null check is needed for the category itself.
    ui::Node& Section(EShopCategory category) { return *view->GetCategory(category).CollectionRoot; }

    // Seconds left: the value 3725 is shown as "1:2:5".
    rx::Subject<int64_t> timeLeft;
};

TEST_F(InappShopOffers, AnOfferShowsInItsSectionWithItsPricesRewardsAndCountdown) {
    StoreReady();
    EXPECT_FALSE(Section(EShopCategory::SpecialOffers).ActiveSelf()) << "an empty offer section stays hidden";
    Add(ContentOffer("boost"));
    Add(ContentOffer("starter"));

    auto boost = Row("boost");
    ASSERT_TRUE(boost);
    // The row hangs under the section named in the offer's own settings, and adding it is what
    // makes the empty section appear.
    EXPECT_EQ(boost->Root().Parent(), &Section(EShopCategory::SpecialOffers));
    EXPECT_TRUE(Section(EShopCategory::SpecialOffers).ActiveSelf());
    EXPECT_EQ(boost->Name->Text(), localization->Find("offer.boost.name"));
    EXPECT_EQ(boost->Price->Text(), "4.99 EUR");
    EXPECT_TRUE(boost->DiscountContainer.ActiveSelf());
    EXPECT_EQ(boost->Discount->Text(), "50% Off");
    EXPECT_TRUE(boost->OldPriceContainer.ActiveSelf());
    // 4.99 / (1 - 0.5) is 9.98, and rounding up gives 10. The old price is worked out from the
    // store's price and the discount, not stored with the offer.
    EXPECT_EQ(boost->OldPrice->Text(), "10 EUR") << "4.99 raised by half is 9.98, rounded up";
    EXPECT_EQ(boost->Items.Children().size(), ContentOffer("boost").Items.size()) << "one reward line per item";

    // Only the timed offer counts down; a finished countdown hides its row, which stays listed.
    EXPECT_TRUE(boost->TimerContainer.ActiveSelf());
    timeLeft.OnNext(3725);
    // 3725 is 1 hour, 2 minutes and 5 seconds: 3600 + 120 + 5. The parts are written without
    // leading zeros.
    EXPECT_EQ(boost->Timer->Text(), "1:2:5");
    timeLeft.OnNext(3724);
    EXPECT_EQ(boost->Timer->Text(), "1:2:4");
    auto starter = Row("starter");
    ASSERT_TRUE(starter);
    EXPECT_EQ(starter->Root().Parent(), &Section(EShopCategory::BeginnerOffers));
    EXPECT_FALSE(starter->TimerContainer.ActiveSelf());
    EXPECT_EQ(starter->Price->Text(), "1.5 EUR");
    // Zero ends the countdown for both rows, as they share it. The boost row hides, the starter
    // row is not timed and stays, and the last check finds the boost row still in the list.
    timeLeft.OnNext(0);
    EXPECT_FALSE(boost->Root().ActiveSelf());
    EXPECT_TRUE(starter->Root().ActiveSelf());
    EXPECT_TRUE(Row("boost"));
}

TEST_F(InappShopOffers, TheOldPriceOfAnOfferWithoutAPriceLeftIsFreeAndNoDiscountHidesBoth) {
    // The two cases use different keys, so both rows can live in the same shop and Row finds the
    // right one.
    StoreReady();
    struct Case {
        std::string Key;
        int32_t Discount;
        bool Shown;
        std::string OldPrice;
    };
    // At 100 percent no old price can be worked back, since 4.99 / (1 - 1) has no value, so the
    // free text takes its place. At 0 percent both containers hide and the old price text is
    // empty.
    for (const Case& c : {Case{"boost", 100, true, localization->Find("Ui.Button.Free")},
                          Case{"starter", 0, false, ""}}) {
        OfferSettingsVo offer = ContentOffer(c.Key);
        offer.Discount = c.Discount;
        Add(offer);
        auto row = Row(offer.Key);
        ASSERT_TRUE(row) << c.Discount;
        EXPECT_EQ(row->OldPriceContainer.ActiveSelf(), c.Shown) << c.Discount;
        EXPECT_EQ(row->DiscountContainer.ActiveSelf(), c.Shown) << c.Discount;
        EXPECT_EQ(row->OldPrice->Text(), c.OldPrice) << c.Discount;
    }
}

// The row's button opens the offer's window over the shop, with the offer and
// its countdown; the purchase is made from there.
TEST_F(InappShopOffers, ATapOnARowOpensItsOfferWindowOverTheShopWhereItIsBought) {
    StoreReady();
    Add(ContentOffer("boost"));
    // Sent after the offer is added, so the row already follows the countdown and the offer window
    // can take over a running one.
    timeLeft.OnNext(600);
    Open();
    Token(true);
    game->Bus().Fire(SignalInAppStoreScroll(EShopCategory::SpecialOffers));
    const float target = view->GetCategoryPosition(EShopCategory::SpecialOffers);
    // The row can be tapped once its section has been scrolled into view.
    ASSERT_TRUE(rig.Until([&] { return std::abs(view->Scroll.VerticalNormalizedPosition() - target) < 1e-3f; }));
    ASSERT_TRUE(rig.Click("OfferShopItemBuy:boost"));

    EXPECT_TRUE(store->Bought.empty()) << "the row itself buys nothing";
    ASSERT_TRUE(rig.Until([&] { return TopWindow() == "OfferWindow"; }));
    const auto& stack = game->Resolve<WindowController>()->Stack();
    // Needed before the line below: the size is unsigned, and with fewer than two windows size - 2
    // would wrap around to a huge index.
    ASSERT_GE(stack.size(), 2u);
    EXPECT_EQ(stack[stack.size() - 2]->Name(), "InappWindow") << "the shop stays under the offer";
    auto offerView = game->Resolve<OfferView>();
    EXPECT_EQ(offerView->Name->Text(), localization->Find("offer.boost.name"));
    EXPECT_TRUE(offerView->Timer.ActiveSelf()) << "a timed offer's window follows its countdown";
    // The tap on the row is reported with the offer's key. The event is searched for in the whole
    // list, because other events may have been recorded around it.
    EXPECT_NE(std::find(analytics->Events.begin(), analytics->Events.end(), "offers.buttons shop=boost"),
              analytics->Events.end());

    ASSERT_TRUE(rig.Click("OfferBuy"));
    EXPECT_EQ(store->Bought, std::vector<std::string>{"test.boost"});
}

TEST_F(InappShopOffers, ARemovedOfferTakesItsRowAndAnEmptySectionHides) {
    StoreReady();
    Add(ContentOffer("boost"));
    OfferSettingsVo starter = ContentOffer("starter");
    // Moves the copy of the starter offer into the special offers, so the section holds two rows
    // and can be seen to stay open after the first one is removed.
    starter.ShopSettings.ShopCategory = EShopCategory::SpecialOffers;
    Add(starter);
    auto controller = game->Resolve<IInAppOffersCategoryController>();

    controller->RemoveOfferItem("boost");
    EXPECT_FALSE(Row("boost"));
    EXPECT_TRUE(Row("starter"));
    EXPECT_TRUE(Section(EShopCategory::SpecialOffers).ActiveSelf()) << "the starter offer is still there";
    controller->RemoveOfferItem("starter");
    EXPECT_FALSE(Row("starter"));
    // The section hides with its last row, the same state it had before the first offer was added.
    EXPECT_FALSE(Section(EShopCategory::SpecialOffers).ActiveSelf());

    // An offer with no row is logged and skipped, never thrown out of the offer service's handler.
    EXPECT_NO_THROW(controller->RemoveOfferItem("starter"));
    // A row taken out no longer follows the countdown.
    EXPECT_NO_THROW(timeLeft.OnNext(10));
}

// A time warp line is worth what the board would earn in that time, so it is
// written again each time the shop opens, and only then.
TEST_F(InappShopOffers, ATimeWarpLineIsRewrittenWhenTheShopOpens) {
    StoreReady();
    OfferSettingsVo offer = ContentOffer("boost");
    ASSERT_FALSE(offer.Items.empty());
    // The boost's own skill gives the amount; the line takes the time warp's key.
    OfferItemVo warp = offer.Items.front();
    // The key is what makes the line a time warp; the rest of the item stays as the boost's first
    // item had it, apart from the icon and the text.
    warp.Key = "TimeWarp";
    warp.Icon = "reward_timewarp";
    warp.DescriptionKey = "Ui.Membership.Left";
    offer.Items = {warp};
    Add(offer);
    auto row = Row("boost");
    ASSERT_TRUE(row);
    ASSERT_EQ(row->Items.Children().size(), 1u);
    // Kept as a plain pointer through the whole test, so it relies on the shop writing into this
    // same text component and not building a new line on opening.
    ui::Text* line = row->Items.Children()[0]->Find("Value")->GetComponent<ui::Text>();
    ASSERT_TRUE(line);

    auto profile = game->Resolve<PlayerProfile>();
    const int64_t hours = game->Resolve<IOfferRewardService>()->GetOfferIterRewardAmount(warp);
    // Works out the expected text from the profile as it is at the moment of the call. It must be
    // called again after a change; the result kept in "before" is the old worth on purpose.
    auto worth = [&] {
        const mpz_class coins = EarningUtils::GetOffersTimeWrap(*profile, *game->Resolve<IIncomeSettings>(),
                                                                static_cast<float>(hours));
        return core::Format(localization->Find(warp.DescriptionKey), {SIUtils::GetValueWithSuffix(coins)});
    };
    const std::string before = worth();
    EXPECT_EQ(line->Value, before);

    // With nothing on the board to earn, the warp is worth the span times the highest unit level.
    profile->Units.clear();
    profile->MaxUnitLevel += 1000;
    // Makes sure the change to the profile really alters the worth. With equal texts the two
    // checks below would pass whether or not the line was rewritten.
    ASSERT_NE(worth(), before);
    game->Bus().Fire(SignalWindowOpen(std::string("ShopWindow")));
    EXPECT_EQ(line->Value, before) << "another window leaves the line alone";
    game->Bus().Fire(SignalWindowOpen(std::string("InappWindow")));
    // No frame is run after the signal, so the line has to be rewritten while the signal is
    // handled and is up to date as soon as the shop opens.
    EXPECT_EQ(line->Value, worth());
}

}  // namespace tindrel::testing
