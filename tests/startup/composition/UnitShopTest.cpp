/*
 * Plays the unit shop in a whole game scene whose item and shop tables are swapped for small ones
 * made here. The fixture enters the game, sets level and balances, then opens the shop window, so
 * a test starts with its rows already drawn. Taps go in through the rig, and results are read back
 * from the row views, the profile's hangars, the currencies service and the requests the rig's API
 * recorded. The server's part of a paid purchase is played by firing its reply signals on the
 * game's bus. Boxes reach the board some frames later, so tests wait for them or let frames pass
 * to show that none comes.
 */
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "economy/shop/HardShopService.h"
#include "economy/shop/IHardShopService.h"
#include "economy/shop/IShopService.h"
#include "economy/shop/PurchaseManager.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Item/ItemEntity.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/economy/ShopDatabase.h"
#include "foundation/content/settings/UnitBuyTutorialSettings.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/items/Box.h"
#include "foundation/items/Hangar.h"
#include "foundation/numbers/BigDecimal.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalBuyProduct.h"
#include "foundation/signals/SignalBuyProductFailed.h"
#include "foundation/signals/HardPlace.h"
#include "foundation/signals/SignalConfirmPurchaseAlert.h"
#include "foundation/signals/SignalDebitHardPlace.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalHardBalance.h"
#include "foundation/signals/SignalTrashBinUse.h"
#include "foundation/signals/SignalTutorialStart.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/json/JsonText.h"
#include "platform/ui/widgets/Image.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/hud/GameplayNotificationsView.h"
#include "ui/framework/shop/ShopViews.h"
#include "ui/framework/windows/WindowController.h"
#include "ui/shop/shop/ShopController.h"

namespace tindrel::testing {
namespace {

// A table that cannot be opened gives an empty string here, not an error; the trouble then shows
// only where the text is parsed.
std::string ReadContent(const std::string& table) {
    std::ifstream file(ContentFolder() / (table + ".json"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The demo units, but with prices a row could get wrong: Siamese lists its
// Hard price first and a coin price second, Tabby's Hard price is no number.
std::shared_ptr<ItemsDatabase> TestItems() {
    // Starts from the content's own table and replaces only the prices of two units, so ids, names
    // and all other fields stay those of the content.
    json::Json items = json::Parse(ReadContent("items_config"));
    for (auto& item : items["_array"]) {
        if (item["Name"] == "Siamese") {
            // Type 1 is the Hard price and type 0 the coin price. A row that took its price by
            // position instead of by type could show 1600 here where 7 is due.
            item["Prices"] = json::Json::array({{{"Type", 1}, {"Value", "7"}}, {{"Type", 0}, {"Value", "1600"}}});
        } else if (item["Name"] == "Tabby") {
            // "4x" begins with a digit on purpose: a reader that stops at the first bad character
            // would make it 4 and sell the unit for that.
            item["Prices"] = json::Json::array({{{"Type", 0}, {"Value", "400"}}, {{"Type", 1}, {"Value", "4x"}}});
        }
    }
    return ItemsDatabase::ReadJson(items.dump());
}

// One row for every highest unit, so that each row state shows at level 4:
// Kitten for coins, Tabby and Siamese for Valtor, Persian only as a free
// offer (and so for coins), Bengal locked (yet closed: it is above level 4).
std::shared_ptr<ShopDatabase> TestShop() {
    json::Json statuses = json::Json::array();
    // Kitten and Tabby are listed twice. The rows are expected to follow the first entry, Kitten
    // as a coin row (1) and Tabby as a Valtor row (2), so the later 6 and 4 must not win.
    const std::pair<const char*, int> rows[] = {{"Kitten", 1}, {"Tabby", 2},  {"Siamese", 2}, {"Persian", 3},
                                                {"Bengal", 4}, {"Kitten", 6}, {"Tabby", 4}};
    for (const auto& [name, type] : rows) statuses.push_back({{"Name", name}, {"Type", type}});
    json::Json table = {{"_shopItems", json::Json::array()}};
    // Every highest unit gets the same status list, so when a test raises the player's level, a
    // row that changes does so because of the level and not because another list applies.
    for (const char* name : {"Kitten", "Tabby", "Siamese", "Persian", "Bengal", "Maine Coon", "Sphynx", "Lynx"}) {
        table["_shopItems"].push_back({{"Name", name}, {"ItemStatuses", statuses}});
    }
    return ShopDatabase::ReadJson(table.dump());
}

// Holds the running scene and what it reported: notices and confirmation prices are collected from
// SetUp on, so a test can compare the whole list and thereby also prove that nothing extra was
// raised.
class UnitShop : public ::testing::Test {
protected:
    void SetUp() override {
        game = rig.EnterGame();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use the pointer
        // without checking it again.
        ASSERT_TRUE(game);
        view = game->Resolve<ShopView>();
        profile = game->Resolve<PlayerProfile>();
        currencies = game->Resolve<ICurrenciesService>();
        items = game->Resolve<ItemsDatabase>();
        subscriptions += game->Bus().Subscribe<SignalGameplayNotification>(
            [this](const SignalGameplayNotification& s) { notices.push_back(s.Message); });
        subscriptions += game->Bus().Subscribe<SignalConfirmPurchaseAlert>(
            [this](const SignalConfirmPurchaseAlert& s) { alerts.push_back(s.ValtorPrice); });
        // A player at the fourth level, with coins and Valtor to spend.
        profile->MaxUnitLevel = 4;
        currencies->SetCurrency(ECurrencyType::Soft, mpz_class("1000000000"));
        // The Hard balance is set the way the server reports it, through the signal, while coins
        // are written straight into the currencies service.
        game->Bus().Fire(SignalHardBalance(100));
        // The level above is a plain field that tells nobody of its change; this signal is fired
        // after it so that the shop takes the new level in.
        game->Bus().Fire(SignalTrashBinUse{});
        game->Bus().Fire(SignalWindowOpen(std::string("ShopWindow")));
        rig.Frame();
        ASSERT_EQ(TopWindow(), "ShopWindow");
    }

    std::string TopWindow() { return game->Resolve<WindowController>()->Stack().back()->Name(); }

    // Returns the live row view, so what is read from it later reflects later changes. Rows
    // without a model are passed over.
    std::shared_ptr<ShopItemView> Row(const std::string& name) {
        for (const auto& row : view->Collection.GetItems()) {
            if (row->ItemModel && row->ItemModel->Name == name) return row;
        }
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded and null returned; a caller that goes on must check for it, as Buy does.
        ADD_FAILURE() << "no row for " << name;
        return nullptr;
    }

    // A tap on the row's buy button, found by the name its element carries.
    bool Buy(const std::string& name) {
        // The element's name is read at the moment of the tap because it is not fixed: the
        // tutorial gives the row it points at a name of its own.
        auto row = Row(name);
        return row && rig.Click(row->selectElement.Name());
    }

    std::string Text(const char* key) { return game->Resolve<ILocalizationProvider>()->Find(key); }

    // get_si keeps only what fits a signed long, so the balances used in these tests must stay
    // within that range.
    int64_t Balance(ECurrencyType type) { return currencies->GetCurrency(type).currencyAmount()->Value.get_si(); }

    // The store boxes of that unit on the board.
    int BoxesOf(const std::string& name) {
        const int32_t id = items->GetByName(name)->Id;
        int count = 0;
        for (const auto& hangar : profile->Hangars) {
            // An empty hangar, or one holding something other than a box, ends as a null pointer
            // and adds nothing to the count.
            auto box = hangar ? std::dynamic_pointer_cast<Box>(hangar->GetItem()) : nullptr;
            count += box && box->UnitModelId == id ? 1 : 0;
        }
        return count;
    }

    // The multiplier is the share of the price still to be paid: "0.85" shows as -15% and "0" as
    // -100%. The frame at the end lets the change take effect before rows are read. The assertion
    // leaves only this helper, not the test that called it.
    void SetDiscount(const char* multiplier) {
        auto& parameters = game->Resolve<Contexts>()->parameter();
        ParameterEntity* discount = ContextsExtensions::GetEntityWithType(parameters, EParameterType::CatShopDiscount);
        ASSERT_TRUE(discount);
        discount->ReplaceMultiplier(BigDecimal::Parse(multiplier));
        rig.Frame();
    }

    // The installer is handed over when the fixture is constructed, before SetUp enters the game,
    // so everything resolved there already works with the two test tables.
    StartupRig rig{true, {Installer([](di::Container& scene) {
                       scene.Rebind<ItemsDatabase>().FromInstance(TestItems());
                       scene.Rebind<ShopDatabase>().FromInstance(TestShop());
                   })}};
    di::Container* game = nullptr;
    std::shared_ptr<ShopView> view;
    std::shared_ptr<PlayerProfile> profile;
    std::shared_ptr<ICurrenciesService> currencies;
    std::shared_ptr<ItemsDatabase> items;
    std::vector<std::string> notices;
    std::vector<int64_t> alerts;
    // Declared last so that it is destroyed first: the handlers write into the vectors above and
    // must be gone before those and the rig are.
    rx::CompositeDisposable subscriptions;
};

TEST_F(UnitShop, EveryRowShowsItsStateAndThePriceItCharges) {
    // Capturing starts after SetUp has drawn the rows once, so the message about Tabby has to come
    // from the changes made below.
    core::LogCapture log;
    game->Resolve<IShopService>()->SetBuyAds({"Persian"});
    SetDiscount("0.85");
    // The expected coin price comes from the same calculation that a purchase charges. It has to
    // be called after the discount is set, as the cases below do.
    auto price = [&](const std::string& name) {
        return SIUtils::GetValueWithSuffix(
            game->Resolve<PurchaseManager>()->CalculatePrice(*profile, *items->GetByName(name), ECurrencyType::Soft).Value);
    };
    struct Case {
        const char* Unit;
        ShopItemType Type;
        std::string Name;
        std::string Price;
        bool Interactable;
        bool Badge;
        bool Currency;
    };
    // Only coin rows and the free offer carry the discount badge; Valtor rows and closed rows do
    // not. Bengal has a status in the table and Lynx has none, yet at level 4 both must look the
    // same.
    const Case cases[] = {
        {"Kitten", ShopItemType::ByCoin, "Kitten", price("Kitten"), true, true, true},
        // The price that cannot be read is not charged either.
        {"Tabby", ShopItemType::ByValtor, "Tabby", "-", false, false, true},
        // The Hard price is the model's first Hard entry, the one a purchase charges.
        {"Siamese", ShopItemType::ByValtor, "Siamese", "7", true, false, true},
        {"Persian", ShopItemType::ByAds, "Persian", Text("Ui.Button.Free"), true, true, false},
        {"Bengal", ShopItemType::Closed, "???????", "", false, false, true},
        {"Lynx", ShopItemType::Closed, "???????", "", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Unit);
        auto row = Row(c.Unit);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->Type(), c.Type);
        EXPECT_EQ(row->Name->Text(), c.Name);
        EXPECT_EQ(row->Price->Text(), c.Price);
        EXPECT_EQ(row->BuyButton.Interactable, c.Interactable);
        EXPECT_EQ(row->Discount.ActiveSelf(), c.Badge);
        EXPECT_EQ(row->CurrencyImage.GetNode().ActiveSelf(), c.Currency);
        // The discount text is filled in on every row, even where the badge around it is hidden: 1
        // - 0.85 gives 15%.
        EXPECT_EQ(row->Discounttext->Text(), "-15%");
        // Compares two truths, so it fails both for a closed row without the tint and for an open
        // row with it.
        EXPECT_EQ(row->ItemSprite.TintColor == ShopItemView::ClosedTint, c.Type == ShopItemType::Closed);
    }
    EXPECT_TRUE(log.Contains("Tabby")) << "the unreadable price is logged";

    // The free offer ends: the unit is bought for coins again.
    game->Resolve<IShopService>()->SetBuyAds({});
    // No frame passes in between, so the row has to follow the shop service at once.
    EXPECT_EQ(Row("Persian")->Type(), ShopItemType::ByCoin);

    // Lowered so far that nothing is left to pay: the coin rows say free.
    SetDiscount("0");
    EXPECT_EQ(Row("Kitten")->Price->Text(), Text("Ui.Button.Free"));
    EXPECT_EQ(Row("Kitten")->Discounttext->Text(), "-100%");
    EXPECT_TRUE(Row("Kitten")->Discount.ActiveSelf());
}

TEST_F(UnitShop, LockedRowsKeepTheirNameAndCannotBeBought) {
    // Bengal is the fifth unit. At level 4 it was closed and nameless; at level 5 its own status
    // decides, and the row becomes locked.
    profile->MaxUnitLevel = 5;
    game->Bus().Fire(SignalTrashBinUse{});
    auto bengal = Row("Bengal");
    ASSERT_TRUE(bengal);
    EXPECT_EQ(bengal->Type(), ShopItemType::Locked);
    EXPECT_EQ(bengal->Name->Text(), "Bengal");
    EXPECT_EQ(bengal->Price->Text(), "");
    EXPECT_FALSE(bengal->BuyButton.Interactable);
    EXPECT_EQ(bengal->ItemSprite.TintColor, ui::Color::White());
}

TEST_F(UnitShop, ACoinRowBuysABoxAndThenShowsTheCompoundedPrice) {
    const int64_t soft = Balance(ECurrencyType::Soft);
    const std::string before = Row("Kitten")->Price->Text();
    // A copy taken before the purchase, because the same call gives a higher price once the unit
    // has been bought.
    const mpz_class charged =
        game->Resolve<PurchaseManager>()->CalculatePrice(*profile, *items->GetByName("Kitten"), ECurrencyType::Soft).Value;
    const int boxes = BoxesOf("Kitten");
    ASSERT_TRUE(Buy("Kitten"));
    ASSERT_TRUE(rig.Until([&] { return BoxesOf("Kitten") > boxes; }));
    // The exact difference shows that the price was taken once, and that it was the price from
    // before the purchase.
    EXPECT_EQ(Balance(ECurrencyType::Soft), soft - charged.get_si());
    const mpz_class next =
        game->Resolve<PurchaseManager>()->CalculatePrice(*profile, *items->GetByName("Kitten"), ECurrencyType::Soft).Value;
    EXPECT_GT(next, charged);
    EXPECT_EQ(Row("Kitten")->Price->Text(), SIUtils::GetValueWithSuffix(next)) << "was " << before;
    EXPECT_TRUE(alerts.empty()) << "coins need no confirmation";
}

TEST_F(UnitShop, APaidRowEndsInABoxOnTheBoardWithTheServersBalance) {
    ASSERT_TRUE(Buy("Siamese"));
    // Comparing the whole list also shows that the confirmation was asked for only once.
    ASSERT_EQ(alerts, std::vector<int64_t>{7}) << "the confirmation asks the price the row shows";
    ASSERT_TRUE(rig.Click("ConfirmPurchaseOk"));
    ASSERT_EQ(rig.Api->Purchases.size(), 1u);
    EXPECT_EQ(rig.Api->Purchases[0].Type, EProductType::Cat);
    EXPECT_EQ(rig.Api->Purchases[0].Text, "7");
    rig.Frame();
    EXPECT_EQ(BoxesOf("Siamese"), 0) << "nothing before the server accepts";
    EXPECT_EQ(Balance(ECurrencyType::Hard), 100);

    // The server's reply, then its balance as the next token validation reports it.
    game->Bus().Fire(SignalBuyProduct(BuyProductReply{}, EProductType::Cat, "7"));
    // The accepted purchase takes 7 from 100 at once. The balance fired next is the server's total
    // and not a further debit, so it has to stay at 93.
    EXPECT_EQ(Balance(ECurrencyType::Hard), 93);
    game->Bus().Fire(SignalHardBalance(93));
    ASSERT_TRUE(rig.Until([&] { return BoxesOf("Siamese") == 1; }));
    EXPECT_EQ(Balance(ECurrencyType::Hard), 93);
    // Gives a second box time to appear, since both the reply and the balance report could have
    // led to one.
    for (int i = 0; i < 30; ++i) rig.Frame();
    EXPECT_EQ(BoxesOf("Siamese"), 1) << "one box for one purchase";
}

TEST_F(UnitShop, ARefusedPurchaseGrantsNothingClearsThePendingPurchaseAndSaysSo) {
    // Whether a purchase is pending is read from the concrete service, hence the cast.
    auto hardShop = std::dynamic_pointer_cast<HardShopService>(game->Resolve<IHardShopService>());
    ASSERT_TRUE(hardShop);
    ASSERT_TRUE(Buy("Siamese"));
    ASSERT_TRUE(rig.Click("ConfirmPurchaseOk"));
    ASSERT_TRUE(hardShop->IsWaitingPurchase());

    game->Bus().Fire(SignalBuyProductFailed(ValtorApiErrorCode::NoHardCurrency, EProductType::Cat, "7"));
    for (int i = 0; i < 30; ++i) rig.Frame();
    EXPECT_FALSE(hardShop->IsWaitingPurchase());
    EXPECT_EQ(BoxesOf("Siamese"), 0);
    EXPECT_EQ(Balance(ECurrencyType::Hard), 100);
    // The notice carries a localization key; the view must show the text found under that key.
    ASSERT_EQ(notices, std::vector<std::string>{HardShopService::PurchaseFailedMessage});
    EXPECT_EQ(game->Resolve<GameplayNotificationsView>()->NotificationText->Text(),
              Text(HardShopService::PurchaseFailedMessage));
    // A late acceptance of the refused purchase finds nothing waiting.
    game->Bus().Fire(SignalBuyProduct(BuyProductReply{}, EProductType::Cat, "7"));
    for (int i = 0; i < 30; ++i) rig.Frame();
    EXPECT_EQ(BoxesOf("Siamese"), 0);

    // The shop is not left locked: the next purchase is asked for and sent.
    ASSERT_EQ(TopWindow(), "ShopWindow");
    ASSERT_TRUE(Buy("Siamese"));
    ASSERT_TRUE(rig.Click("ConfirmPurchaseOk"));
    // The record is not cleared in between: the refused request is the first entry and this one
    // the second.
    EXPECT_EQ(rig.Api->Purchases.size(), 2u);
}

TEST_F(UnitShop, ADebitForAnotherPlaceGrantsNoBox) {
    ASSERT_TRUE(Buy("Siamese"));
    ASSERT_TRUE(rig.Click("ConfirmPurchaseOk"));
    // The Siamese purchase is still pending here, so a debit meant for some other place could be
    // mistaken for its own and hand out the box.
    for (const HardPlace* place : {&HardPlace::SpeedBoost, &HardPlace::FreeUpgrade, &HardPlace::OfflineEarning,
                                   &HardPlace::MewBonus}) {
        game->Bus().Fire(SignalDebitHardPlace(*place));
    }
    for (int i = 0; i < 30; ++i) rig.Frame();
    EXPECT_EQ(BoxesOf("Siamese"), 0);
}

TEST_F(UnitShop, TheUnitShopTutorialPaysForTheRowItPointsAtScrollsToItAndThatRowBuys) {
    auto settings = game->Resolve<UnitBuyTutorialSettings>();
    auto shop = game->Resolve<ShopController>();
    // The row the tutorial points at is the highest unit the shop knows, less the offset.
    settings->UnitOffset = shop->HighestLevel() - 1;
    // Makes the rows take in the new offset. If the highest level is 8, the offset is 7 and the
    // row pointed at is level 8 - 7 = 1, Kitten.
    game->Bus().Fire(SignalTrashBinUse{});
    ASSERT_TRUE(rig.Element(ShopController::TutorialElement));
    EXPECT_EQ(Row("Kitten")->selectElement.Name(), ShopController::TutorialElement);

    const mpz_class price =
        game->Resolve<PurchaseManager>()->CalculatePrice(*profile, *items->GetByName("Kitten"), ECurrencyType::Soft).Value;
    const int64_t soft = Balance(ECurrencyType::Soft);
    // Moves the list to its bottom first, so that finding it at the top afterwards can only be the
    // tutorial's doing.
    view->Scroll.SetNormalizedPosition({0.0f, 0.0f});
    game->Bus().Fire(SignalTutorialStart("Other"));
    EXPECT_EQ(Balance(ECurrencyType::Soft), soft) << "another tutorial pays nothing";
    game->Bus().Fire(SignalTutorialStart(ShopController::TutorialName));
    EXPECT_EQ(Balance(ECurrencyType::Soft), soft + price.get_si()) << "exactly the price, affordable or not";
    // The first unit is in the list's upper half: the list shows its top.
    EXPECT_FLOAT_EQ(view->Scroll.VerticalNormalizedPosition(), 1.0f);

    const int boxes = BoxesOf("Kitten");
    rig.Frame();
    ASSERT_TRUE(rig.Click(ShopController::TutorialElement));
    ASSERT_TRUE(rig.Until([&] { return BoxesOf("Kitten") > boxes; }));
    // The tutorial added exactly one price and the purchase took it off again, so the player ends
    // with the coins held before.
    EXPECT_EQ(Balance(ECurrencyType::Soft), soft);
}

TEST_F(UnitShop, TheCloseButtonGoesBackToTheBoard) {
    ASSERT_TRUE(rig.Click("ShopClose"));
    EXPECT_EQ(TopWindow(), "GameplayHud");
}

}  // namespace
}  // namespace tindrel::testing
