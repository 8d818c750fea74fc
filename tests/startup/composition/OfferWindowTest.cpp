/*
 * Tests the offer window and its sidebar buttons in a running game scene, with the offer service
 * and the analytics replaced by recorders. A test builds an offer, then queues its window, signals
 * it directly or adds a sidebar button, and acts through clicks and time values. The results are
 * read from the view's texts and visible blocks, the window stack, the purchases and refusals
 * asked of the service, and the ordered analytics lines. Offer type decides much of the behaviour:
 * a one-time offer asks before it is left, a constant one closes at once, and a temporary one
 * closes when its time reaches zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/IOfferGameplayHudController.h"
#include "foundation/interfaces/IOfferService.h"
#include "foundation/interfaces/IPopUpQueueService.h"
#include "foundation/signals/SignalShowOffer.h"
#include "foundation/utils/DeferredSignal.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/ReactiveProperty.h"
#include "tests/startup/StartupRig.h"
#include "tests/support/economy/EconomyFakes.h"
#include "ui/framework/shop/OfferViews.h"
#include "ui/framework/windows/Window.h"
#include "ui/framework/windows/WindowController.h"
#include "ui/shop/offers/OfferController.h"
#include "ui/shop/offers/OfferGameplayHudController.h"

namespace tindrel::testing {
namespace {

// The offer service as the window sees it: a fixed store price, and the
// purchases and refusals asked of it.
class RecordingOffers final : public IOfferService {
public:
    // The collection stays empty, so this service brings up no offers by itself and the tests
    // decide what is shown.
    rx::ReactiveCollection<Entry>& OfferCollection() override { return _collection; }
    void BuyProduct(const std::string& key) override { Bought.push_back(key); }
    void RefuseOffer(const std::string& key) override { Refused.push_back(key); }
    Entry GetAvailableOffer(const std::string&) const override { return nullptr; }
    // Ignores the key and gives the current Price for any offer, so a test can change the price
    // between two signals.
    StoreProductMetadata GetOfferMetadata(const std::string&) override {
        StoreProductMetadata metadata;
        metadata.LocalizedPrice = Price;
        metadata.IsoCurrencyCode = "USD";
        return metadata;
    }
    double Price = 9.99;
    std::vector<std::string> Bought;
    std::vector<std::string> Refused;

private:
    rx::ReactiveCollection<Entry> _collection;
};

struct Fakes {
    std::shared_ptr<RecordingOffers> Offers = std::make_shared<RecordingOffers>();
    std::shared_ptr<RecordingAnalytics> Analytics = std::make_shared<RecordingAnalytics>();
};

// Builds one offer whose key and type vary while the texts and rewards stay the same. That is why
// "starter" and "hangar" both show the name "Starter pack".
OfferSettingsVo MakeOffer(const std::string& key, EOfferType type) {
    OfferSettingsVo offer;
    offer.Key = key;
    offer.Icon = "offer_starter";
    offer.NameKey = "offer.starter.name";
    offer.DescriptionKey = "offer.starter.description";
    offer.MissOutDescriptionKey = "offer.starter.missout";
    offer.Discount = 60;
    offer.Type = type;
    // The content's two rewards of the starter pack, and one the tables lack.
    OfferItemVo hard;
    hard.Key = "hard";
    hard.Icon = "reward_hard";
    hard.ItemSkillId = 616;
    hard.ItemSkillLevel = 1;
    hard.DescriptionKey = "offer.item.hard";
    hard.ItemType = static_cast<EItemType>(2);
    // Starts as a copy of the hard reward, so fields not set below, such as ItemSkillLevel 1,
    // carry over.
    OfferItemVo lootbox = hard;
    lootbox.Key = "lootbox";
    lootbox.Icon = "reward_lootbox";
    lootbox.IsItem = true;
    lootbox.ItemSkillId = 613;
    lootbox.DescriptionKey = "offer.item.lootbox";
    lootbox.ItemType = static_cast<EItemType>(5);
    lootbox.LootboxId = 2;
    lootbox.LootboxAmount = 1;
    OfferItemVo unknown = hard;
    unknown.ItemSkillId = 0;
    unknown.ItemSkillLevel = 0;
    // The unknown reward sits between the two known ones, so leaving it out must not cut off the
    // reward after it.
    offer.Items = {hard, unknown, lootbox};
    offer.SidebarSettings.IsSidebarButton = true;
    return offer;
}

// The game scene of a player whose tutorial is done, with the offer service
// recorded; every tap goes through the stage's event system.
class OfferWindowScreens : public ::testing::Test {
protected:
    // The rig takes its installers at construction, so the fakes must already exist when this
    // initializer runs.
    OfferWindowScreens()
        : rig(RigTutorial::Done, {Installer([fakes = fakes](di::Container& scene) {
                  scene.Rebind<IOfferService>().FromInstance(std::static_pointer_cast<IOfferService>(fakes->Offers));
                  scene.Rebind<IAnalyticsWrapper>().FromInstance(
                      std::static_pointer_cast<IAnalyticsWrapper>(fakes->Analytics));
              })}) {}

    void SetUp() override {
        game = rig.EnterGame();
        ASSERT_TRUE(game);
        view = game->Resolve<OfferView>();
        // The tests inspect the sidebar's buttons through the concrete controller, so a different
        // implementation bound to the interface fails here and not later on a null pointer.
        sidebar = std::dynamic_pointer_cast<OfferGameplayHudController>(game->Resolve<IOfferGameplayHudController>());
        ASSERT_TRUE(sidebar);
    }

    std::string TopWindow() { return game->Resolve<WindowController>()->Stack().back()->Name(); }
    // The offer's pop-up as the offer service queues it.
    void Queue(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft = {}) {
        // Goes through the pop-up queue, so the window may open some frames later. Without a
        // timeLeft argument the offer has an empty observable.
        game->Resolve<IPopUpQueueService>()->AddPopUp(OfferController::WindowName,
                                                      DeferredSignal::Of(SignalShowOffer(offer, std::move(timeLeft))));
        // Runs frames until the window is on top. A fatal failure here ends this helper but not
        // the test that called it.
        ASSERT_TRUE(rig.Until([this] { return TopWindow() == OfferController::WindowName; }));
    }
    // The window's events for the offer, in order.
    std::vector<std::string> WindowEvents(const std::string& key) {
        std::vector<std::string> events;
        // The key is part of the prefix, so lines of other offers are skipped. From
        // "offers.buttons.window starter=close" just "close" is kept.
        const std::string prefix = "offers.buttons.window " + key + "=";
        for (const auto& line : fakes->Analytics->Events)
            if (line.rfind(prefix, 0) == 0) events.push_back(line.substr(prefix.size()));
        return events;
    }

    // Must stay above the rig: members are initialized in declaration order, and the rig's
    // installer copies this pointer.
    std::shared_ptr<Fakes> fakes = std::make_shared<Fakes>();
    StartupRig rig;
    di::Container* game = nullptr;
    std::shared_ptr<OfferView> view;
    std::shared_ptr<OfferGameplayHudController> sidebar;
};

TEST_F(OfferWindowScreens, ShowsTheOfferWithItsPriceDiscountRewardsAndTheBlocksOfItsType) {
    OfferSettingsVo offer = MakeOffer("starter", EOfferType::OneTime);
    Queue(offer);
    EXPECT_EQ(view->Name->Text(), "Starter pack");
    EXPECT_EQ(view->Price->Text(), "9.99 USD");
    EXPECT_EQ(view->Discount->Text(), "60% Off");
    // 9.99 is what remains after 60% off, so the old price is 9.99 / 0.4 = 24.975, rounded up to
    // 25.
    EXPECT_EQ(view->OldPrice->Text(), "25 USD") << "the ceiling of 24.975";
    EXPECT_TRUE(view->OldPriceContainer.ActiveSelf());
    EXPECT_TRUE(view->Footer.ActiveSelf()) << "a one-time offer warns of missing out";
    EXPECT_FALSE(view->Timer.ActiveSelf());
    EXPECT_TRUE(view->Description.ActiveSelf());
    ASSERT_EQ(view->Items.Count(), 2) << "the reward the tables lack is left out";
    // The view adds a prefix to the content's icon names: "icon_" for a reward and "shop_" for the
    // header.
    EXPECT_EQ(view->Items.GetItems()[0]->Icon.Sprite, "icon_reward_hard");
    EXPECT_EQ(view->HeaderImage.Sprite, "shop_offer_starter");
}

TEST_F(OfferWindowScreens, PriceBlocksFollowTheDiscount) {
    struct Case {
        double Price;
        int32_t Discount;
        std::string PriceText, OldPrice;
        bool Discounted, OldShown;
    };
    // The old price comes from dividing by the share that is left: 4.5 at 50% gives 4.5 / 0.5 = 9.
    // At 100% that share is zero, so the block is hidden although the discount still shows.
    const Case cases[] = {
        {9.99, 60, "9.99 USD", "25 USD", true, true},
        {1.99, 0, "1.99 USD", "", false, false},
        {4.5, 50, "4.5 USD", "9 USD", true, true},
        // All off: free, and no old price to divide back to.
        {4.99, 100, "Free", "", true, false},
    };
    for (const Case& c : cases) {
        fakes->Offers->Price = c.Price;
        OfferSettingsVo offer = MakeOffer("boost", EOfferType::Constant);
        offer.Discount = c.Discount;
        // A space and not an empty text, so a check for emptiness alone would leave the block
        // visible.
        offer.DescriptionKey = " ";
        // Fired directly on the bus, which fills the view without opening the window. The same
        // view is reused for each case, so every block has to be set again and not keep the
        // previous offer's state.
        game->Bus().Fire(SignalShowOffer(offer, {}));
        EXPECT_EQ(view->Price->Text(), c.PriceText) << c.Discount;
        EXPECT_EQ(view->DiscountContainer.ActiveSelf(), c.Discounted) << c.Discount;
        EXPECT_EQ(view->OldPriceContainer.ActiveSelf(), c.OldShown) << c.Discount;
        if (c.OldShown) {
            EXPECT_EQ(view->OldPrice->Text(), c.OldPrice) << c.Discount;
        }
        EXPECT_FALSE(view->Description.ActiveSelf()) << "a blank description hides its block";
        EXPECT_FALSE(view->Footer.ActiveSelf());
    }
}

TEST_F(OfferWindowScreens, LeavingAOneTimeOfferAsksFirstAndConfirmingRefusesIt) {
    Queue(MakeOffer("starter", EOfferType::OneTime));
    ASSERT_TRUE(rig.Click("OfferClose"));
    EXPECT_EQ(TopWindow(), "OfferWindow") << "the close button only asks";
    EXPECT_TRUE(view->Alert.ActiveSelf());
    EXPECT_FALSE(view->Content.ActiveSelf());
    ASSERT_TRUE(rig.Click("OfferMissoutCancel"));
    EXPECT_TRUE(view->Content.ActiveSelf());
    EXPECT_FALSE(view->Alert.ActiveSelf());
    ASSERT_TRUE(rig.Click("OfferMissout"));
    EXPECT_TRUE(view->Alert.ActiveSelf());
    // Opening the alert twice and cancelling once must not count as a refusal; that takes the
    // confirm button.
    EXPECT_TRUE(fakes->Offers->Refused.empty());

    ASSERT_TRUE(rig.Click("OfferAlertConfirm"));
    EXPECT_EQ(fakes->Offers->Refused, std::vector<std::string>{"starter"});
    EXPECT_NE(TopWindow(), "OfferWindow");
    EXPECT_TRUE(view->Content.ActiveSelf()) << "the next offer opens on its content";
    // Four taps leave five entries. The second "missoutalertcancel" has no tap on the cancel
    // button behind it and comes just before the confirmation.
    const std::vector<std::string> expected{"close", "missoutalertcancel", "missout", "missoutalertcancel",
                                            "missoutalertconfirm"};
    EXPECT_EQ(WindowEvents("starter"), expected);
}

TEST_F(OfferWindowScreens, AConstantOfferClosesAtOnceAndBuyingIsLeftToTheOfferService) {
    Queue(MakeOffer("hangar", EOfferType::Constant));
    // At a sixtieth of a second each, 150 frames make 2.5 seconds. The half second to spare on
    // either side keeps the reported whole seconds at 2 despite the frames that the taps add.
    for (int frame = 0; frame < 150; ++frame) rig.Frame();
    ASSERT_TRUE(rig.Click("OfferBuy"));
    EXPECT_EQ(fakes->Offers->Bought, std::vector<std::string>{"hangar"});
    EXPECT_EQ(TopWindow(), "OfferWindow") << "the window waits for the purchase";
    ASSERT_TRUE(rig.Click("OfferClose"));
    EXPECT_NE(TopWindow(), "OfferWindow");
    EXPECT_TRUE(fakes->Offers->Refused.empty());
    // Two taps, three entries: a "missoutalertcancel" appears although this offer is closed
    // without a question. The comparison is exact, so it fixes the order as well.
    const std::vector<std::string> expected{"buyclick", "missoutalertcancel", "close"};
    EXPECT_EQ(WindowEvents("hangar"), expected);
    const auto& events = fakes->Analytics->Events;
    EXPECT_NE(std::find(events.begin(), events.end(), "offers.state opened=hangar"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "offers.state closed=hangar"), events.end());
    // 150 frames and the taps' frames at a sixtieth of a second: two whole seconds.
    EXPECT_NE(std::find(events.begin(), events.end(), "offers.watchingtime hangar=2"), events.end());
}

TEST_F(OfferWindowScreens, ATemporaryOfferCountsDownInTheWindowAndOnItsSidebarButtonAndGoesAtZero) {
    OfferSettingsVo offer = MakeOffer("boost", EOfferType::Temporary);
    offer.SidebarSettings.IsSidebarButtonTimer = true;
    // 3725 seconds are 3600 + 120 + 5, shown as "1:2:5" without leading zeros. The same property
    // feeds both the button and the window, so one change has to reach both.
    rx::ReactiveProperty<int64_t> timeLeft(3725);
    sidebar->AddOfferButton(offer, timeLeft.AsObservable());
    ASSERT_EQ(sidebar->Buttons().size(), 1u);
    const auto button = sidebar->Buttons().front();
    EXPECT_TRUE(button->Timer.ActiveSelf());
    EXPECT_EQ(button->TimerText->Text(), "1:2:5");

    ASSERT_TRUE(rig.Click("OfferSidebar_boost"));
    ASSERT_TRUE(rig.Until([this] { return TopWindow() == "OfferWindow"; }));
    EXPECT_TRUE(view->Timer.ActiveSelf());
    EXPECT_EQ(view->TimerText->Text(), "Ends in 1:2:5");
    EXPECT_EQ(sidebar->Buttons().size(), 1u) << "the button stays for an offer shown more than once";

    timeLeft.SetValue(61);
    EXPECT_EQ(view->TimerText->Text(), "Ends in 0:1:1");
    EXPECT_EQ(button->TimerText->Text(), "0:1:1");
    // Zero ends the offer for the window but is not drawn on the button, which still shows the
    // text for 61 seconds.
    timeLeft.SetValue(0);
    rig.Frame();
    EXPECT_NE(TopWindow(), "OfferWindow") << "the window closes when the time runs out";
    EXPECT_EQ(button->TimerText->Text(), "0:1:1") << "the button keeps its last time";
    EXPECT_EQ(WindowEvents("boost").back(), "timerfinish");
    EXPECT_TRUE(fakes->Offers->Refused.empty());

    // Once closed, the window no longer follows the offer's time.
    const auto eventsBefore = WindowEvents("boost").size();
    // Differs from the zero already held, so it is a real change of value. A window still
    // listening could log another "timerfinish".
    timeLeft.SetValue(-1);
    EXPECT_EQ(WindowEvents("boost").size(), eventsBefore);

    // An unknown key must leave the existing button alone.
    sidebar->RemoveOfferButton("another");
    EXPECT_EQ(sidebar->Buttons().size(), 1u);
    sidebar->RemoveOfferButton("boost");
    EXPECT_TRUE(sidebar->Buttons().empty());
    // The button list is empty straight after the removal, while the element on the stage is
    // looked up after one more frame.
    rig.Frame();
    EXPECT_EQ(rig.Element("OfferSidebar_boost"), nullptr);
}

TEST_F(OfferWindowScreens, AButtonShownOnceGoesAtItsFirstPressWhileTheWindowStillOpens) {
    OfferSettingsVo offer = MakeOffer("hangar", EOfferType::Constant);
    offer.SidebarSettings.IsShownOnceInSidebar = true;
    // No time is supplied, so the button appears with its timer hidden.
    sidebar->AddOfferButton(offer, {});
    EXPECT_FALSE(sidebar->Buttons().front()->Timer.ActiveSelf());
    ASSERT_TRUE(rig.Click("OfferSidebar_hangar"));
    // The button is gone right after the click, before the wait for the window. The window must
    // still open with the offer's content, so it cannot depend on the button staying alive.
    EXPECT_TRUE(sidebar->Buttons().empty());
    ASSERT_TRUE(rig.Until([this] { return TopWindow() == "OfferWindow"; }));
    EXPECT_EQ(view->Name->Text(), "Starter pack");
    const auto& events = fakes->Analytics->Events;
    EXPECT_NE(std::find(events.begin(), events.end(), "offers.buttons sidebar=hangar"), events.end());
}

}  // namespace
}  // namespace tindrel::testing
