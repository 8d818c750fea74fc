/*
 * Starts the game scene in a rig and drives its offer pop-ups: not enough cash, not enough
 * science, the free unit upgrade and the cross-promotion window. An installer swaps the store, the
 * science purchase, the analytics and three content tables for known ones, so the tests can
 * predict the offers and read back what was bought. Tests fire signals on the scene's bus, run
 * frames and click elements by name, then compare view texts, the top window and the recorded
 * calls. Player state needed before the controllers start travels through static fields, which
 * must be set before the scene is entered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/content/cards/IScienceExchangeDatabase.h"
#include "foundation/content/cards/ScienceExchangeDatabase.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/offers/InAppDatabase.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/content/skills/GameplayBonusesDatabase.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/IPaymentService.h"
#include "foundation/items/Box.h"
#include "foundation/offers/EShopCategory.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/settings/SettingsVo.h"
#include "foundation/signals/SignalDebitHardPlace.h"
#include "foundation/signals/SignalFreeUpgradeUnit.h"
#include "foundation/signals/SignalGetUnit.h"
#include "foundation/signals/SignalInAppStoreScroll.h"
#include "foundation/signals/SignalNotEnoughHard.h"
#include "foundation/signals/SignalNotEnoughScience.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/ISettingsService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/IClock.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "platform/engine/HeadlessUrlOpener.h"
#include "platform/engine/IUrlOpener.h"
#include "platform/ui/scene/Node.h"
#include "progression/science/ISciencePurchaseService.h"
#include "tests/startup/StartupRig.h"
#include "tests/support/economy/EconomyFakes.h"
#include "ui/framework/windows/WindowController.h"
#include "ui/gameplay/popups/FreeUpgradeController.h"
#include "ui/gameplay/popups/MorvaneAdController.h"
#include "ui/gameplay/popups/NotEnoughViews.h"

namespace tindrel::testing {
namespace {

// The shortfalls in the tests sit on and just below these rewards, so a change from "more than" to
// "at least" would show up as a different pack. The reward is part of each product id, which makes
// a wrong purchase readable in a failure.
constexpr const char* Packs = R"({"_products": [], "_inappItems": [
    {"ProductId": "p100", "Platform": 3, "Icon": "QuestHard", "Reward": 100},
    {"ProductId": "p250", "Platform": 3, "Icon": "QuestHard", "Reward": 250},
    {"ProductId": "p500", "Platform": 4, "Icon": "QuestHard", "Reward": 500}]})";
// The rows are not sorted by reward, so the pop-up has to compare rewards and cannot rely on the
// table's order.
constexpr const char* SciencePacks = R"({"_scienceExchangeVos": [
    {"Key": "s50", "Price": 5, "ScienceReward": 50, "Icon": "QuestSoft"},
    {"Key": "s500", "Price": 40, "ScienceReward": 500, "Icon": "QuestSoft"},
    {"Key": "s250", "Price": 20, "ScienceReward": 250, "Icon": "QuestSoft"}]})";

// Records purchases without completing them, so no currency arrives and a pop-up that waits for
// the purchase stays open.
class RecordingStore final : public IPaymentService {
public:
    void BuyProduct(const std::string& productId) override { Bought.push_back(productId); }
    // The price text is built from the product id, so a label such as "$p250" proves which product
    // the view asked about.
    StoreProductMetadata GetPrice(const std::string& productId) override {
        StoreProductMetadata metadata;
        metadata.LocalizedPriceString = "$" + productId;
        return metadata;
    }
    std::vector<std::string> Bought;
};

class RecordingSciencePurchase final : public ISciencePurchaseService {
public:
    void BuyScience(const std::string& key) override { Bought.push_back(key); }
    std::vector<std::string> Bought;
};

// Puts the player's highest unit level and the stored appearance date in place
// before the scene's controllers start.
class PlayerBefore final : public di::IInitializable {
public:
    using Deps = di::Inject<PlayerProfile, IDataService>;
    PlayerBefore(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<IDataService> data)
        : _profile(std::move(profile)), _data(std::move(data)) {}
    // An empty Stored writes nothing, which leaves the key as the data service has it and gives
    // the case of a player without a date.
    void Initialize() override {
        _profile->MaxUnitLevel = Level;
        if (Stored) _data->SetString(StoredKeys::NextAdAppearance, *Stored);
    }
    // Static because the container builds this object during the scene start, before a test could
    // reach an instance. The values outlive a test, so a test that changes them restores them at
    // its end.
    static inline int32_t Level = 1;
    static inline std::optional<std::string> Stored;

private:
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<IDataService> _data;
};

struct Fakes {
    std::shared_ptr<RecordingStore> Store = std::make_shared<RecordingStore>();
    std::shared_ptr<RecordingSciencePurchase> Science = std::make_shared<RecordingSciencePurchase>();
    std::shared_ptr<RecordingAnalytics> Analytics = std::make_shared<RecordingAnalytics>();
    // The installer parses this text while the scene is being set up, so a change takes effect at
    // the next Enter and not in a scene already running.
    std::string InApps = Packs;
};

// The lambda holds its own shared pointer to the fakes, so the bound objects are the same ones the
// fixture inspects.
engine::InstallerFactory FakesInstaller(std::shared_ptr<Fakes> fakes) {
    return Installer([fakes](di::Container& scene) {
        scene.Rebind<IPaymentService>().FromInstance(std::static_pointer_cast<IPaymentService>(fakes->Store));
        scene.Rebind<ISciencePurchaseService>().FromInstance(
            std::static_pointer_cast<ISciencePurchaseService>(fakes->Science));
        scene.Rebind<IAnalyticsWrapper>().FromInstance(std::static_pointer_cast<IAnalyticsWrapper>(fakes->Analytics));
        scene.Rebind<IInAppDatabase>().FromInstance(
            std::static_pointer_cast<IInAppDatabase>(InAppDatabase::ReadJson(fakes->InApps)));
        scene.Rebind<IScienceExchangeDatabase>().FromInstance(
            std::static_pointer_cast<IScienceExchangeDatabase>(ScienceExchangeDatabase::ReadJson(SciencePacks)));
        // Resolved before IGameplayBonuses is rebound below. After the rebind the same call would
        // give the replacement table, and the project's own values could no longer be copied.
        auto project = scene.Resolve<IGameplayBonuses>();
        // The other three bonuses are carried over from the project, so the replacement changes
        // nothing but the free upgrade.
        GameplayBonusesVo bonuses{};
        bonuses.MewBonus = project->MewBonus();
        bonuses.SpeedBonus = project->SpeedBonus();
        bonuses.ShopFreeBonus = project->ShopFreeBonus();
        // Three different numbers, so a label or a level raise that uses the wrong field cannot
        // pass by coincidence: 3 levels free, 2 levels paid, at a price of 4.
        bonuses.UnitFreeUpgradeBonus.FreeLevelUpgradeAmount = 3;
        bonuses.UnitFreeUpgradeBonus.PaidLevelUpgradeAmount = 2;
        bonuses.UnitFreeUpgradeBonus.Price = 4;
        auto table = std::make_shared<GameplayBonusesDatabase>();
        table->SetBonuses(bonuses);
        scene.Rebind<IGameplayBonuses>().FromInstance(std::static_pointer_cast<IGameplayBonuses>(table));
        // Nothing in the scene asks for this object, so NonLazy is what gets it created. The
        // negative order puts it ahead of initializers with higher order numbers, which then find
        // the level and date in place.
        scene.Bind<PlayerBefore>().AsSingle().NonLazy().WithInitializeOrder(-50);
    });
}

class OfferPopUps : public ::testing::Test {
protected:
    void SetUp() override { Enter(); }

    void Enter() {
        // Ends a previous game first, so a test may call Enter several times and get a fresh scene
        // each time.
        Leave();
        rig = std::make_unique<StartupRig>(true, std::vector<engine::InstallerFactory>{FakesInstaller(fakes)});
        game = rig->EnterGame();
        ASSERT_TRUE(game);
        // Subscribed once the game is entered, so windows opened during the start are not in the
        // list. Enter does not empty the lists, so a test that compares them clears them itself.
        subscriptions += game->Bus().Subscribe<SignalWindowOpen>([this](const SignalWindowOpen& s) {
            opened.push_back(s.WindowType);
        });
        subscriptions += game->Bus().Subscribe<SignalInAppStoreScroll>(
            [this](const SignalInAppStoreScroll& s) { scrolls.push_back(s.Type); });
    }

    void TearDown() override { Leave(); }
    // The subscriptions end before the scene whose bus holds them.
    void Leave() {
        subscriptions.Clear();
        rig.reset();
        // The container came from the rig that has just been destroyed, so the raw pointer must
        // not outlive it.
        game = nullptr;
    }

    // Reads the last entry of the stack, so at least one window must be open. With no pop-up
    // showing that is "GameplayHud".
    std::string TopWindow() { return game->Resolve<WindowController>()->Stack().back()->Name(); }
    // Takes the type that the signal carries, which can differ from the window's name:
    // "NotEnoughCashWindow" opens the window that TopWindow reports as "NotEnoughCash".
    void Open(const std::string& type) {
        game->Bus().Fire(SignalWindowOpen(type));
        rig->Frame();
    }
    bool Logged(const std::string& part) {
        const auto lines = log.Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    // Declared before the rig, so it is already capturing when the scene starts and is destroyed
    // after it.
    core::LogCapture log;
    std::shared_ptr<Fakes> fakes = std::make_shared<Fakes>();
    std::unique_ptr<StartupRig> rig;
    di::Container* game = nullptr;
    std::vector<std::string> opened;
    std::vector<EShopCategory> scrolls;
    // Declared last, so it is destroyed first. That matches the order in Leave even when TearDown
    // has not run.
    rx::CompositeDisposable subscriptions;
};

TEST_F(OfferPopUps, TheCashPopUpOffersTheNearestPackAndItsBuyButtonBuysOnlyTheLastOffer) {
    auto view = game->Resolve<NotEnoughCashView>();
    struct Case {
        int64_t Missing;
        std::string Reward;
    };
    // Strictly more than missing; past every pack the largest, whatever its platform.
    const Case cases[] = {{100, "250"}, {99, "100"}, {1000, "500"}, {250, "500"}};
    for (const Case& c : cases) {
        // The offer is chosen when the shortfall is signalled, while the pop-up is still closed.
        // With 100 missing the 100 pack does not qualify and 250 is shown; with 1000 missing
        // nothing covers it and 500 is shown.
        game->Bus().Fire(SignalNotEnoughHard(c.Missing));
        EXPECT_EQ(view->ClosestOffer.RewardCount->Text(), c.Reward) << c.Missing;
    }
    // The last case left the 500 pack as the offer, so the shortfall is signalled again to bring
    // p250 back before buying. The purchase list must then hold p250 alone, with no trace of the
    // earlier offers.
    game->Bus().Fire(SignalNotEnoughHard(100));
    Open("NotEnoughCashWindow");
    ASSERT_EQ(TopWindow(), "NotEnoughCash");
    EXPECT_EQ(view->ClosestOffer.Price->Text(), "$p250") << "the store's price of the pack";
    ASSERT_TRUE(rig->Click("NotEnoughCashBuy"));
    EXPECT_EQ(fakes->Store->Bought, std::vector<std::string>{"p250"});
    EXPECT_EQ(TopWindow(), "NotEnoughCash") << "buying leaves the pop-up to the purchase";
}

TEST_F(OfferPopUps, BothPopUpsCloseAndLeadToTheirShopCategory) {
    struct Case {
        std::string Window, Name, Element, Place;
        EShopCategory Category;
    };
    const Case cases[] = {
        {"NotEnoughCashWindow", "NotEnoughCash", "NotEnoughCashClose", "notenoughcashtoclose", EShopCategory::None},
        {"NotEnoughCashWindow", "NotEnoughCash", "NotEnoughCashBackground", "notenoughcashtoclose", EShopCategory::None},
        {"NotEnoughCashWindow", "NotEnoughCash", "NotEnoughCashGoToShop", "notenoughcashtoinapp", EShopCategory::Valtor},
        {"NotEnoughScienceWindow", "NotEnoughScience", "NotEnoughScienceClose", "notenoughscienceclose",
         EShopCategory::None},
        {"NotEnoughScienceWindow", "NotEnoughScience", "NotEnoughScienceBackground", "notenoughscienceclose",
         EShopCategory::None},
        {"NotEnoughScienceWindow", "NotEnoughScience", "NotEnoughScienceGoToShop", "notenoughsciencetoinapp",
         EShopCategory::Science},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Element);
        Open(c.Window);
        ASSERT_EQ(TopWindow(), c.Name);
        // Open itself fired a window signal that the fixture recorded. Clearing here leaves just
        // what the click causes.
        opened.clear();
        scrolls.clear();
        fakes->Analytics->Events.clear();
        ASSERT_TRUE(rig->Click(c.Element));
        EXPECT_EQ(fakes->Analytics->Events, std::vector<std::string>{"Click.button place=" + c.Place});
        // None marks the elements that simply close the pop-up: the game's HUD is on top again and
        // the shop is not scrolled.
        if (c.Category == EShopCategory::None) {
            EXPECT_EQ(TopWindow(), "GameplayHud");
            EXPECT_TRUE(scrolls.empty());
        } else {
            EXPECT_EQ(scrolls, std::vector<EShopCategory>{c.Category});
            EXPECT_EQ(opened, std::vector<std::string>{"InappWindow"});
            EXPECT_EQ(TopWindow(), "InappWindow");
            // A single step back from the shop must reach the HUD, which shows that the pop-up did
            // not stay underneath it. The next case also needs to start from there.
            game->Bus().Fire(SignalWindowBack());
            rig->Frame();
        }
        ASSERT_EQ(TopWindow(), "GameplayHud");
    }
}

TEST_F(OfferPopUps, TheSciencePopUpSkipsPacksThatOnlyEqualTheShortfallAndKeepsItsOfferWhenNoneCovers) {
    auto view = game->Resolve<NotEnoughScienceView>();
    // The 250 pack equals the shortfall and is passed over, so the 500 pack is expected with its
    // price of 40.
    game->Bus().Fire(SignalNotEnoughScience(250));
    EXPECT_EQ(view->ClosestOffer.RewardCount->Text(), "500");
    EXPECT_EQ(view->ClosestOffer.Price->Text(), "40");
    game->Bus().Fire(SignalNotEnoughScience(10));
    EXPECT_EQ(view->ClosestOffer.RewardCount->Text(), "50");
    // No reward exceeds 500. Unlike the cash pop-up, this one does not fall back to its largest
    // pack but logs the problem and keeps the 50 pack from the previous signal, which is also what
    // the buy button then buys.
    game->Bus().Fire(SignalNotEnoughScience(500));
    EXPECT_TRUE(Logged("Can't find closest offer"));
    EXPECT_EQ(view->ClosestOffer.RewardCount->Text(), "50") << "the previous offer stays";
    Open("NotEnoughScienceWindow");
    ASSERT_TRUE(rig->Click("NotEnoughScienceBuy"));
    EXPECT_EQ(fakes->Science->Bought, std::vector<std::string>{"s50"});
}

class EmptyInAppTable : public OfferPopUps {
protected:
    void SetUp() override {
        // The table has to be replaced before Enter, because the installer reads it while the
        // scene is built. The base SetUp is therefore not called.
        fakes->InApps = R"({"_products": [], "_inappItems": []})";
        Enter();
    }
};

TEST_F(EmptyInAppTable, HidesTheCashOfferSoNothingStaleCanBeBought) {
    game->Bus().Fire(SignalNotEnoughHard(100));
    Open("NotEnoughCashWindow");
    ASSERT_EQ(TopWindow(), "NotEnoughCash");
    // The rig finds no buy button to click, so the test can check for a null element where the
    // other tests click it.
    EXPECT_EQ(rig->Element("NotEnoughCashBuy"), nullptr);
    EXPECT_TRUE(rig->Element("NotEnoughCashGoToShop")) << "the shop is still reachable";
    EXPECT_TRUE(fakes->Store->Bought.empty());
}

TEST_F(OfferPopUps, TheFreeUpgradeRaisesTheBoxForAVideoOrForHardCurrencyAndClosesEvenPastTheTopLevel) {
    auto items = game->Resolve<ItemsDatabase>();
    const int32_t top = items->GetMaxLevel();
    // Levels 1 + 3 and 2 + 2 both reach 4, which must exist below the top, while top - 1 plus 3
    // must go past it.
    ASSERT_GE(top, 5) << "the test needs a few unit levels";
    std::vector<int32_t> gotUnits;
    subscriptions += game->Bus().Subscribe<SignalGetUnit>([&](const SignalGetUnit& s) { gotUnits.push_back(s.Level); });
    // Each level gives the box its own id, for example 901 for level 1. The window check is an
    // EXPECT because a fatal GoogleTest assertion cannot be used in a function that returns a
    // value.
    auto offer = [&](int32_t level) {
        auto box = std::make_shared<Box>(Uid(900 + level), items->GetByLevel(level)->Id, BoxType::Simple);
        game->Bus().Fire(SignalFreeUpgradeUnit(box, 0));
        Open("FreeUpgradeWindow");
        EXPECT_EQ(TopWindow(), "FreeUpgradeWindow");
        return box;
    };
    auto view = game->Resolve<FreeUpgradeView>();
    // Compares the sign, the number and the space, so the wording that follows can change freely.
    EXPECT_EQ(view->ButtonTextFreeAmount->Text().substr(0, 3), "+3 ");
    EXPECT_EQ(view->ButtonTextPaidAmount->Text().substr(0, 3), "+2 ");
    EXPECT_EQ(view->HardPriceText->Text(), "4");

    auto box = offer(1);
    EXPECT_EQ(view->CurrentUnitName->Text(), items->GetByLevel(1)->Name);
    EXPECT_EQ(view->NewUnitName->Text(), items->GetByLevel(items->GetByLevel(1)->UpgradeLevel)->Name);
    ASSERT_TRUE(rig->Click("FreeUpgradeAds"));
    // The test still holds the box it put in the signal, so the raise from 1 to 4 is visible
    // through its UnitModelId. The upgrade changes that box and does not make a new one.
    EXPECT_EQ(items->Get(box->UnitModelId)->Level, 4) << "the free amount for the video";
    EXPECT_EQ(gotUnits, std::vector<int32_t>{4});
    EXPECT_EQ(TopWindow(), "GameplayHud");

    box = offer(top - 1);
    ASSERT_TRUE(rig->Click("FreeUpgradeAds"));
    EXPECT_EQ(items->Get(box->UnitModelId)->Level, top - 1) << "past the top level the box stays as it was";
    EXPECT_EQ(TopWindow(), "GameplayHud") << "and the pop-up still closes";

    box = offer(2);
    // The balance of 100 covers the price of 4, so the click leads to the confirmation window.
    game->Resolve<ICurrenciesService>()->SetCurrency(ECurrencyType::Hard, 100);
    ASSERT_TRUE(rig->Click("FreeUpgradeValtor"));
    ASSERT_EQ(TopWindow(), "ConfirmPurchase") << "hard currency is spent through the confirmation";
    ASSERT_TRUE(rig->Click("ConfirmPurchaseOk"));
    EXPECT_EQ(std::count(rig->Api->Calls.begin(), rig->Api->Calls.end(), "BuyProduct"), 1);
    // Confirming sends the request but does not raise the unit. The raise waits for a debit signal
    // naming the FreeUpgrade place, so a debit for the shop has to leave level 2 untouched.
    game->Bus().Fire(SignalDebitHardPlace(HardPlace::Shop));
    EXPECT_EQ(items->Get(box->UnitModelId)->Level, 2) << "another place's debit is not this offer's";
    game->Bus().Fire(SignalDebitHardPlace(HardPlace::FreeUpgrade));
    rig->Frame();
    EXPECT_EQ(items->Get(box->UnitModelId)->Level, 4) << "the paid amount once the backend debited";
    EXPECT_EQ(TopWindow(), "GameplayHud");
}

// One game start per case, each with its own stored date.
class CrossPromotion : public OfferPopUps {
protected:
    // Does not enter the game, because the static player values must be set first. Each test calls
    // Enter itself.
    void SetUp() override {}
    // Gives the window up to 240 frames to appear. A false result therefore costs the whole wait,
    // while a true one returns as soon as the window is on top.
    bool Queued() {
        for (int i = 0; i < 240; ++i) {
            if (TopWindow() == "MorvaneAd") return true;
            rig->Frame();
        }
        return false;
    }
};

TEST_F(CrossPromotion, QueuesFromLevelSixteenAtMostOnceInTwoDaysAndReadsTheOlderDateForm) {
    // The stored dates are built relative to this moment, so it must equal the rig's clock. The
    // assertion after Enter guards that.
    const core::DateTime now = core::DateTime::UnixEpoch();
    struct Case {
        std::string Name;
        int32_t Level;
        std::optional<std::string> Stored;
        bool Queued;
    };
    const Case cases[] = {
        {"below the level", 15, std::nullopt, false},
        {"no date yet", 16, std::nullopt, true},
        {"unreadable date", 20, std::string("tomorrow-ish"), true},
        {"due, in the older form", 16, (now - core::TimeSpan::FromHours(1)).ToString(), true},
        {"not yet due, in the older form", 16, (now + core::TimeSpan::FromHours(1)).ToString(), false},
        {"not yet due, ISO-8601", 16, MorvaneAdController::FormatAppearance(now + core::TimeSpan::FromDays(1)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PlayerBefore::Level = c.Level;
        PlayerBefore::Stored = c.Stored;
        Enter();
        ASSERT_TRUE(game->Resolve<core::IClock>()->UtcNow() == now) << "the rig's device clock";
        EXPECT_EQ(Queued(), c.Queued);
        const std::string stored = game->Resolve<IDataService>()->GetString(StoredKeys::NextAdAppearance);
        if (c.Queued) {
            // Showing the window moves the date two days on, here to 1970-01-03. The date part
            // takes ten characters, so the T of the ISO-8601 form sits at index 10.
            EXPECT_EQ(stored, MorvaneAdController::FormatAppearance(now + core::TimeSpan::FromDays(2)));
            EXPECT_EQ(stored.find('T'), 10u) << "stored as ISO-8601: " << stored;
        }
        Leave();
    }
    // Back to the defaults, since later tests in the same process read the same static fields.
    PlayerBefore::Level = 1;
    PlayerBefore::Stored.reset();
}

TEST_F(CrossPromotion, TheSwitchFlipsTheStoredChoiceAndTheLinkOpensTheStorePage) {
    PlayerBefore::Level = 16;
    PlayerBefore::Stored.reset();
    Enter();
    ASSERT_TRUE(Queued());
    auto view = game->Resolve<MorvaneAdView>();
    auto settings = game->Resolve<ISettingsService>();
    // Only the flip is tested, so the starting value is read from the settings and not assumed.
    // The second click must bring it back.
    const bool before = settings->GetSetting()->DontShowAd;
    ASSERT_TRUE(rig->Click("MorvaneAdDontShow"));
    EXPECT_EQ(settings->GetSetting()->DontShowAd, !before);
    EXPECT_EQ(view->DontShowSlider.Value(), before ? 0.0f : 1.0f);
    ASSERT_TRUE(rig->Click("MorvaneAdDontShow"));
    EXPECT_EQ(settings->GetSetting()->DontShowAd, before);

    ASSERT_TRUE(rig->Click("MorvaneAdLink"));
    // The rig's opener keeps the addresses it was asked to open, and the cast to the concrete type
    // gives access to that list.
    auto opener = std::dynamic_pointer_cast<engine::HeadlessUrlOpener>(game->Resolve<engine::IUrlOpener>());
    ASSERT_TRUE(opener);
    ASSERT_EQ(opener->Opened().size(), 1u);
    EXPECT_EQ(opener->Opened().front(), game->Resolve<UrlSettings>()->Morvane);
    ASSERT_TRUE(rig->Click("MorvaneAdClose"));
    EXPECT_EQ(TopWindow(), "GameplayHud");
    PlayerBefore::Level = 1;
}

}  // namespace
}  // namespace tindrel::testing
