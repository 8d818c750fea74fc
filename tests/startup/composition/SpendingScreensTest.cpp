/*
 * Plays the speed boost and offline earnings screens through a full run of the game, with clicks,
 * a drag and a clock set by hand. Two fixtures enter the game, keep the views and services they
 * resolve, and record the signal that marks a cast boost or a claimed amount. The tests press a
 * button, play the backend's part by firing the purchase reply on the bus, then compare the
 * recorded signals with balances, stored data and the window on top. The subscription must exist
 * before the first press, and the clock is moved before the frame that reads it. Two plain tests
 * check number formatting on fixed inputs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Command/CommandEntity.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Item/ItemEntity.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "ecs/generated/Parameter/ParameterEntity.h"
#include "economy/board/HangarsManager.h"
#include "economy/offline/OfflineEarningManager.h"
#include "economy/shop/HardShopService.h"
#include "economy/shop/IHardShopService.h"
#include "foundation/content/economy/IOfflineEarningDatabase.h"
#include "foundation/content/skills/BonusDurationVariables.h"
#include "foundation/content/skills/IGameplayBonuses.h"
#include "foundation/content/skills/ISkillsVariablesDatabase.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/IItemFactories.h"
#include "foundation/interfaces/IProfileManager.h"
#include "foundation/interfaces/ITutorialController.h"
#include "foundation/items/Unit.h"
#include "foundation/numbers/BigDecimal.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/records/SpeedBoostAdsLimitVo.h"
#include "foundation/settings/GameContentVo.h"
#include "foundation/signals/SignalAppFocus.h"
#include "foundation/signals/SignalBuyProduct.h"
#include "foundation/signals/SignalBuyProductFailed.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalDebitHardPlace.h"
#include "foundation/signals/SignalHardBalance.h"
#include "foundation/signals/SignalOfflineEarningClaimed.h"
#include "foundation/signals/SignalSpeedBoost.h"
#include "foundation/signals/SignalTimeUpdated.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "foundation/utils/DateTimeHelper.h"
#include "platform/core/TimeSpan.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Slider.h"
#include "progression/screens/ISpeedBoostController.h"
#include "tests/startup/StartupRig.h"
#include "tests/support/economy/EconomyFakes.h"
#include "ui/framework/hud/GameplayNotificationsView.h"
#include "ui/framework/shop/OfflineEarningsView.h"
#include "ui/framework/shop/SpeedBoostView.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/WindowController.h"
#include "ui/shop/offers/OfflineEarningsController.h"
#include "ui/shop/offers/SpeedBoostController.h"

namespace tindrel::testing {
namespace {

// The window in focus is the last entry of the stack, so this needs a game that has been entered
// and a stack that is not empty.
std::string TopWindow(di::Container& game) { return game.Resolve<WindowController>()->Stack().back()->Name(); }

// Frames while the clock stands; the skill timers and the cooldown read it.
void Frames(StartupRig& rig, int count) {
    for (int i = 0; i < count; ++i) rig.Frame();
}

// The speed boost window of a player whose tutorial is done, reached from the
// HUD's speed button and played with the pointer.
class SpeedBoostScreen : public ::testing::Test {
protected:
    // A fatal assertion in a helper returns from the helper alone; the wrapper passes the stop on,
    // so a test does not go on with null pointers.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Enter()); }

    // A run of the game; the one before, if any, has ended. The game installers
    // are the test's own, run in the game scene after the composition's.
    void Enter(std::vector<engine::InstallerFactory> installers = {}) {
        // The subscription is dropped while the game whose bus it listens on still exists, and the
        // old rig is destroyed before the next is built, so two runs do not overlap.
        boostSubscription.Dispose();
        rig.reset();
        rig = std::make_unique<StartupRig>(RigTutorial::Done, std::move(installers));
        // The clock is set before the game is entered, so start-up already reads this time. The
        // restart test depends on it: it moves `now` and calls Enter again.
        rig->Clock->SetMilliseconds(now);
        game = rig->EnterGame();
        ASSERT_TRUE(game);
        view = game->Resolve<SpeedBoostView>();
        controller = game->Resolve<ISpeedBoostController>();
        bonus = game->Resolve<IGameplayBonuses>()->SpeedBonus();
        auto variables = game->Resolve<ISkillsVariablesDatabase>();
        // The content's own durations are copied here, so the tests compare with them and hold no
        // fixed numbers that a change of content would break.
        free = *variables->Get<BonusDurationVariables>(bonus.SpeedBonusSkillId, bonus.SpeedBonusFreeSkillLevel);
        paid = *variables->Get<BonusDurationVariables>(bonus.SpeedBonusSkillId, bonus.SpeedBonusPaidSkillLevel);
        // The cooldown test looks one second after the start and one millisecond before the end; a
        // cooldown above two seconds keeps these two moments apart.
        ASSERT_GT(bonus.SpeedBonusFreeCooldown, 2) << "the content's cooldown is long enough to watch";
        // Emptied for the new run, so after a restart the list holds the boosts of that run alone.
        boosts.clear();
        boostSubscription = game->Bus().Subscribe<SignalSpeedBoost>(
            [this](const SignalSpeedBoost& signal) { boosts.push_back(signal.Seconds); });
        GameContentVo speed;
        speed.Key = GameContentType::SpeedBoost;
        // Fired on the new game's bus, so a second run gets the unlock too; the frame after it
        // lets the screens take it up before a test clicks.
        game->Bus().Fire(SignalContentUnlocked(speed));
        rig->Frame();
    }

    // Checks the way in as well as the result. Callers wrap it in ASSERT_NO_FATAL_FAILURE, as a
    // failure here ends this helper and not the test.
    void Open() {
        ASSERT_TRUE(rig->Click("GameplayHudSpeed")) << "the HUD's speed button is on screen";
        ASSERT_EQ(TopWindow(*game), "SpeedBoost");
    }

    // The record as raw text, which the restart test can carry into the next run without parsing
    // it.
    std::string StoredRecord() { return game->Resolve<IDataService>()->GetString(StoredKeys::SpeedBoostAdsLimit); }

    // Milliseconds. It is kept outside the rig, so it outlives a run and can be moved forward
    // before the next one.
    int64_t now = 1'700'000'000'000;
    // Members are destroyed in reverse order, so the view, the controller and the subscription
    // declared below let go before the rig ends the game.
    std::unique_ptr<StartupRig> rig;
    // Not owned: it comes from the rig and is stale once the rig is reset, which is why Enter
    // fetches it anew.
    di::Container* game = nullptr;
    std::shared_ptr<SpeedBoostView> view;
    std::shared_ptr<ISpeedBoostController> controller;
    SpeedBonusVo bonus;
    BonusDurationVariables free;
    BonusDurationVariables paid;
    // Seconds carried by the SignalSpeedBoost signals since the last Enter, in the order they were
    // fired.
    std::vector<int64_t> boosts;
    rx::Disposable boostSubscription;
};

TEST_F(SpeedBoostScreen, TheFreeBoostCastsAtOnceAndCoolsDownToTheSecondThenFreesTheButton) {
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(view->FreeButtonText->Text(), "Free");
    EXPECT_TRUE(view->AdsButton.IsInteractable());
    // Whole minutes by integer division: a duration of 900 seconds reads "+15 min", and one of 930
    // would read the same.
    EXPECT_EQ(view->FreeAmountText->Text(), "+" + std::to_string(free.Duration / 60) + " min");
    EXPECT_EQ(view->PaidAmountText->Text(), "+" + std::to_string(paid.Duration / 60) + " min");
    EXPECT_EQ(view->HardPriceText->Text(), std::to_string(bonus.Price));

    // The clock stands still between this read and the click, so the stored LastTime can be
    // compared exactly and not within a tolerance.
    const int64_t start = rig->Clock->NetworkTimeMM().Value();
    ASSERT_TRUE(rig->Click("SpeedBoostAdsButton"));
    EXPECT_EQ(boosts, std::vector<int64_t>{free.Duration}) << "the no-ads wrapper completes the video at once";
    EXPECT_FALSE(view->AdsButton.IsInteractable());
    // Read back through the data service, because the cooldown has to be in the store, and not
    // just in the controller, to outlast a restart.
    const auto record = game->Resolve<IDataService>()->GetObject<SpeedBoostAdsLimitVo>(StoredKeys::SpeedBoostAdsLimit);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->LastTime, start);

    // The skill rules apply the boost; the window and the HUD follow its time left.
    ASSERT_TRUE(rig->Until([&] { return controller->TimeLeft() > 0.0f; }));
    EXPECT_GT(view->TimeLeft.Value(), 0.0f);
    EXPECT_NE(view->Timer->Text(), "0:00");

    // A second tap while it cools down asks for no video.
    ASSERT_TRUE(rig->Click("SpeedBoostAdsButton"));
    // The click on the blocked button still counts as made; the unchanged number of boosts is what
    // shows that it had no effect.
    EXPECT_EQ(boosts.size(), 1u);

    // The content gives seconds and the clock milliseconds. The value is widened before the
    // multiplication, so a long cooldown cannot overflow 32 bits.
    const int64_t cooldown = int64_t{bonus.SpeedBonusFreeCooldown} * 1000;
    rig->Clock->SetMilliseconds(start + 1000);
    rig->Frame();
    EXPECT_EQ(view->FreeButtonText->Text(),
              DateTimeHelper::FormatTimeLeft(core::TimeSpan::FromMilliseconds(cooldown - 1000)));
    // With one millisecond left there is no whole second to show, so the text already reads zero
    // while the button is still blocked. Text and button are therefore checked separately.
    rig->Clock->SetMilliseconds(start + cooldown - 1);
    rig->Frame();
    EXPECT_EQ(view->FreeButtonText->Text(), "00:00:00");
    EXPECT_FALSE(view->AdsButton.IsInteractable());
    // The end is inclusive: at exactly start + cooldown the button is free, one millisecond after
    // the moment checked above.
    rig->Clock->SetMilliseconds(start + cooldown);
    rig->Frame();
    EXPECT_EQ(view->FreeButtonText->Text(), "Free");
    EXPECT_TRUE(view->AdsButton.IsInteractable());

    ASSERT_TRUE(rig->Click("SpeedBoostAdsButton"));
    EXPECT_EQ(boosts.size(), 2u) << "the next free boost once the cooldown is over";
    ASSERT_TRUE(rig->Click("SpeedBoostClose"));
    EXPECT_EQ(TopWindow(*game), "GameplayHud");
}

TEST_F(SpeedBoostScreen, ThePaidBoostCastsItsLevelOnlyWhenTheBackendChargedIt) {
    // Sets the hard balance to a known 1000, which the check after the charge counts down from.
    game->Bus().Fire(SignalHardBalance(1000));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(rig->Click("SpeedBoostValtorButton"));
    ASSERT_EQ(TopWindow(*game), "ConfirmPurchase");
    ASSERT_TRUE(rig->Click("ConfirmPurchaseOk"));
    // The rig's Api records the request, and the reply comes when the test fires it. That gap is
    // where the test can see that nothing has been cast yet.
    ASSERT_EQ(rig->Api->Purchases.size(), 1u);
    EXPECT_EQ(rig->Api->Purchases[0].Type, EProductType::Skill);
    EXPECT_EQ(rig->Api->Purchases[0].Text, "speedboost");
    EXPECT_TRUE(boosts.empty()) << "nothing before the backend charged it";

    // A debit for another place casts nothing.
    game->Bus().Fire(SignalDebitHardPlace(HardPlace::OfflineEarning));
    EXPECT_TRUE(boosts.empty());

    game->Bus().Fire(SignalBuyProduct(BuyProductReply{}, EProductType::Skill, "speedboost"));
    // A duplicate reply to the same purchase. It must add neither a second boost nor a second
    // debit: the balance ends at 1000 minus one price, not two.
    game->Bus().Fire(SignalBuyProduct(BuyProductReply{}, EProductType::Skill, "speedboost"));
    EXPECT_EQ(boosts, std::vector<int64_t>{paid.Duration}) << "one boost for one purchase";
    auto hard = game->Resolve<ICurrenciesService>();
    EXPECT_EQ(hard->GetCurrency(ECurrencyType::Hard).currencyAmount()->Value, 1000 - bonus.Price);
    // The paid boost is not the free one: the free button stays free.
    EXPECT_TRUE(view->AdsButton.IsInteractable());
    // The paid path must leave no cooldown record, since a stored one would block the free button
    // at the next start.
    EXPECT_FALSE(game->Resolve<IDataService>()->Has(StoredKeys::SpeedBoostAdsLimit));

    ASSERT_TRUE(rig->Until([&] { return controller->TimeLeft() > 0.0f; }));
    // Read once, with no frame before the comparisons, so the slider and the timer are checked
    // against one and the same value.
    const float left = controller->TimeLeft();
    // The slider shows a share of the longest duration: 300 seconds left of a maximum of 1200
    // would put it at 0.25.
    EXPECT_NEAR(view->TimeLeft.Value(), left / static_cast<float>(paid.MaxDuration), 1e-6f);
    // The cast drops the fraction before formatting, so 125.9 seconds left reads "2:05".
    EXPECT_EQ(view->Timer->Text(), SpeedBoostController::ClockText(static_cast<int64_t>(left)));
}

TEST_F(SpeedBoostScreen, ARefusedPurchaseCastsNothingClearsTheWaitAndSaysSo) {
    game->Bus().Fire(SignalHardBalance(1000));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(rig->Click("SpeedBoostValtorButton"));
    ASSERT_TRUE(rig->Click("ConfirmPurchaseOk"));
    auto shop = std::dynamic_pointer_cast<HardShopService>(game->Resolve<IHardShopService>());
    // The wait is a state of the concrete service, hence the cast above; the left side of the &&
    // keeps a failed cast from being dereferenced.
    ASSERT_TRUE(shop && shop->IsWaitingPurchase());
    // Type and text are those of the purchase just made, which ties the failure to the wait it has
    // to end.
    game->Bus().Fire(SignalBuyProductFailed(ValtorApiErrorCode::NoHardCurrency, EProductType::Skill, "speedboost"));
    rig->Frame();
    EXPECT_TRUE(boosts.empty());
    EXPECT_FALSE(shop->IsWaitingPurchase());
    EXPECT_EQ(game->Resolve<GameplayNotificationsView>()->NotificationText->Text(), "The purchase failed.");
    // The next purchase goes through.
    ASSERT_TRUE(rig->Click("SpeedBoostValtorButton"));
    ASSERT_TRUE(rig->Click("ConfirmPurchaseOk"));
    // The refused request is still in the list, so two entries mean that the second confirmation
    // reached the Api.
    EXPECT_EQ(rig->Api->Purchases.size(), 2u);
}

TEST_F(SpeedBoostScreen, TheCooldownOfTheFreeBoostOutlastsARestart) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const int64_t start = rig->Clock->NetworkTimeMM().Value();
    ASSERT_TRUE(rig->Click("SpeedBoostAdsButton"));
    // Copied out now, because Enter destroys this run together with its data service.
    const std::string stored = StoredRecord();
    ASSERT_FALSE(stored.empty());

    // The next run of the game on the same phone, ten seconds later: its
    // stored preferences hold what the first run stored.
    now = start + 10'000;
    // The installer runs in the game scene but writes to the parent container's data service, so
    // the record is in place before Enter resolves the controller that reads it. The text is
    // captured by value and does not depend on the old run.
    ASSERT_NO_FATAL_FAILURE(Enter({Installer([stored](di::Container& scene) {
        scene.Parent()->Resolve<IDataService>()->SetString(StoredKeys::SpeedBoostAdsLimit, stored);
    })}));
    EXPECT_FALSE(view->AdsButton.IsInteractable()) << "cooling down from the start";
    const int64_t cooldown = int64_t{bonus.SpeedBonusFreeCooldown} * 1000;
    // The cooldown counts from the first run's click and not from the restart: 3600 seconds would
    // show 3590 left here.
    EXPECT_EQ(view->FreeButtonText->Text(),
              DateTimeHelper::FormatTimeLeft(core::TimeSpan::FromMilliseconds(cooldown - 10'000)));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(rig->Click("SpeedBoostAdsButton"));
    EXPECT_TRUE(boosts.empty()) << "no free boost within the stored cooldown";
    // The same end moment as without a restart, so the restart has neither lengthened nor
    // shortened the wait.
    rig->Clock->SetMilliseconds(start + cooldown);
    rig->Frame();
    EXPECT_TRUE(view->AdsButton.IsInteractable());
    ASSERT_TRUE(rig->Click("SpeedBoostAdsButton"));
    EXPECT_EQ(boosts, std::vector<int64_t>{free.Duration});
}

// Seconds are padded to two digits and minutes are not: 125 is 2 * 60 + 5 and reads "2:05", while
// 900 reads "15:00".
TEST(SpeedBoostClock, MinutesAndTwoDigitSeconds) {
    EXPECT_EQ(SpeedBoostController::ClockText(125), "2:05");
    EXPECT_EQ(SpeedBoostController::ClockText(900), "15:00");
    EXPECT_EQ(SpeedBoostController::ClockText(0), "0:00");
    EXPECT_EQ(SpeedBoostController::ClockText(59), "0:59");
}

// During the tutorial the paid button gives the tutorial's boost with no purchase.
TEST_F(SpeedBoostScreen, InTheTutorialThePaidButtonCastsTheTutorialLevelForNothing) {
    // Enter starts the rig with the tutorial done, so the flag is turned off here, before the
    // window opens. The unchecked cast relies on the rig binding a FixedTutorial.
    std::dynamic_pointer_cast<FixedTutorial>(game->Resolve<ITutorialController>())->Complete = false;
    // The tutorial has a level of its own in the same skill, apart from the free and paid ones
    // that Enter reads.
    const auto tutorial = game->Resolve<ISkillsVariablesDatabase>()->Get<BonusDurationVariables>(
        bonus.SpeedBonusSkillId, bonus.SpeedBonusTutorialSkillLevel);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(rig->Click("SpeedBoostValtorButton"));
    EXPECT_EQ(boosts, std::vector<int64_t>{tutorial->Duration});
    EXPECT_TRUE(rig->Api->Purchases.empty());
    EXPECT_EQ(TopWindow(*game), "SpeedBoost") << "no confirmation";
}

// The offline earnings pop-up of a player whose cat raced while they were away.
class OfflineEarningsScreen : public ::testing::Test {
protected:
    void SetUp() override {
        game = rig.EnterGame();
        ASSERT_TRUE(game);
        view = game->Resolve<OfflineEarningsView>();
        controller = game->Resolve<OfflineEarningsController>();
        manager = game->Resolve<OfflineEarningManager>();
        settings = game->Resolve<IOfflineEarningDatabase>()->GetOfflineEarningVo();
        shop = std::dynamic_pointer_cast<HardShopService>(game->Resolve<IHardShopService>());
        ASSERT_TRUE(shop);
        // Subscribed before the first absence, so no claim made by a test can be missed.
        claims = game->Bus().Subscribe<SignalOfflineEarningClaimed>(
            [this](const SignalOfflineEarningClaimed& signal) { claimed.push_back(signal.Amount); });
        // The charge and refusal tests compare the hard balance with this 1000.
        game->Bus().Fire(SignalHardBalance(1000));
        // The cat must be on the runway before a test leaves the game, as the absence has to find
        // it racing.
        ASSERT_NO_FATAL_FAILURE(RaceACat());
    }

    // Puts a unit in the first hangar through the profile services, then starts its race with the
    // pointer, as the player would. The loop adds hangars until slot 0 exists, which Occupy needs.
    void RaceACat() {
        auto profile = game->Resolve<PlayerProfile>();
        auto hangars = game->Resolve<HangarsManager>();
        while (profile->Hangars.empty()) hangars->Add(*profile);
        auto unit = game->Resolve<IUnitFactory>()->Create(5);
        game->Resolve<IProfileManager>()->AddItem(*profile, unit);
        hangars->Occupy(*profile, 0, unit, HangarItemAddType::Add);
        // Gives the board some frames to take up the new unit before the pointer reaches for it.
        Frames(rig, 30);
        // Element names count hangars from 1 and the profile counts slots from 0, so slot 0 is
        // "DragHangar1".
        ASSERT_TRUE(rig.Drag("DragHangar1", "Runway"));
        // Looks at the model and not the picture: a drag that landed elsewhere would leave the
        // unit idle, and no offer would follow.
        ASSERT_TRUE(unit->IsWorking);
    }

    // Leaves for two hours and comes back; the server clock answers the return.
    void AwayAndBack() {
        // Focus is lost before the clock moves and regained after it, so the two hours, 2 * 3600 *
        // 1000 = 7,200,000 milliseconds, fall inside the absence.
        game->Bus().Fire(SignalAppFocus(false));
        rig.Clock->SetMilliseconds(rig.Clock->NetworkTimeMM().Value() + 2 * 3600 * 1000);
        game->Bus().Fire(SignalAppFocus(true));
        game->Bus().Fire(SignalTimeUpdated{});
        // The return may suggest a site account first; the player closes it.
        ASSERT_TRUE(rig.Until([&] {
            // The condition acts as well as checks: it closes the suggestion if that is on top,
            // then reads the top window again, so it works with or without the suggestion.
            if (TopWindow(*game) == "MemberShipWindow") game->Bus().Fire(SignalWindowBack());
            return TopWindow(*game) == "OfflineEarningsWindow";
        })) << TopWindow(*game) << " offered " << manager->OfflineEarnings.Value.get_str();
        // Kept as a copy, so the tests can still compare with the amount after a claim has paid
        // it.
        offered = manager->OfflineEarnings.Value;
        // An offer of zero would make the plain and the multiplied claim look alike, since zero
        // times any factor is zero.
        ASSERT_GT(offered, 0);
    }

    // Returns a copy, so a balance taken before a claim stays as it was when the claim pays.
    mpz_class Soft() {
        return game->Resolve<ICurrenciesService>()->GetCurrency(ECurrencyType::Soft).currencyAmount()->Value;
    }

    // The Valtor claim up to the purchase waiting for the backend.
    void BuyTheMultipliedClaim() {
        ASSERT_TRUE(rig.Click("OfflineEarningsValtorButton"));
        ASSERT_EQ(TopWindow(*game), "ConfirmPurchase");
        ASSERT_TRUE(rig.Click("ConfirmPurchaseOk"));
        ASSERT_EQ(TopWindow(*game), "OfflineEarningsWindow") << "the window waits for the purchase";
        // Holds for the first purchase of a run, so a test can call this helper once.
        ASSERT_EQ(rig.Api->Purchases.size(), 1u);
        EXPECT_EQ(rig.Api->Purchases[0].Type, EProductType::Skill);
        EXPECT_EQ(rig.Api->Purchases[0].Text, "offlineearning");
        EXPECT_TRUE(controller->IsPurchasePending());
    }

    // Plays the backend's good reply to the request recorded above. Calling it twice sends a
    // duplicate.
    void Charge() {
        game->Bus().Fire(SignalBuyProduct(BuyProductReply{}, EProductType::Skill, "offlineearning"));
        rig.Frame();
    }

    // Held by value, since these tests play a single run. Being declared first, it is destroyed
    // after the services and the subscription below.
    StartupRig rig;
    di::Container* game = nullptr;
    std::shared_ptr<OfflineEarningsView> view;
    std::shared_ptr<OfflineEarningsController> controller;
    std::shared_ptr<OfflineEarningManager> manager;
    std::shared_ptr<HardShopService> shop;
    OfflineEarningVo settings;
    mpz_class offered;
    // Amounts of the claim signals in order; comparing the whole list checks the amount and the
    // number of claims at once.
    std::vector<mpz_class> claimed;
    rx::Disposable claims;
};

TEST_F(OfflineEarningsScreen, TheWindowShowsTheOfferAndThePlainClaimsPayItOnce) {
    // Both buttons pay the offer unmultiplied. The second pass leaves the game again to get a new
    // offer, as the first one has been paid.
    for (const char* button : {"OfflineEarningsClose", "OfflineEarningsAdsButton"}) {
        SCOPED_TRACE(button);
        claimed.clear();
        ASSERT_NO_FATAL_FAILURE(AwayAndBack());
        EXPECT_EQ(view->EarnedCount->Text(), SIUtils::GetValueWithSuffix(offered));
        EXPECT_EQ(view->HardCost->Text(), std::to_string(settings.HardCost));
        EXPECT_EQ(view->HardXCount->Text(), "x" + std::to_string(settings.MultiplyHard));
        EXPECT_EQ(view->AdsXCount->Text(), std::to_string(settings.MultiplyAds));
        // Taken right before the click, so the difference afterwards is the claim alone.
        const mpz_class before = Soft();
        ASSERT_TRUE(rig.Click(button));
        EXPECT_EQ(claimed, std::vector<mpz_class>{offered});
        EXPECT_EQ(Soft(), before + offered);
        EXPECT_EQ(TopWindow(*game), "GameplayHud");
    }
}

TEST_F(OfflineEarningsScreen, TheMultipliedClaimPaysOnceForOneCharge) {
    ASSERT_NO_FATAL_FAILURE(AwayAndBack());
    const mpz_class before = Soft();
    ASSERT_NO_FATAL_FAILURE(BuyTheMultipliedClaim());
    EXPECT_TRUE(claimed.empty()) << "nothing before the backend charged it";
    // A debit for another place claims nothing here.
    game->Bus().Fire(SignalDebitHardPlace(HardPlace::SpeedBoost));
    EXPECT_TRUE(claimed.empty());
    Charge();
    // A second good reply, followed by the debit for this window's own place: three triggers for
    // one payment. An offer of 100 with a factor of 3 would pay 300 once.
    Charge();
    game->Bus().Fire(SignalDebitHardPlace(HardPlace::OfflineEarning));
    EXPECT_EQ(claimed, std::vector<mpz_class>{offered * settings.MultiplyHard});
    EXPECT_EQ(Soft(), before + offered * settings.MultiplyHard);
    EXPECT_EQ(game->Resolve<ICurrenciesService>()->GetCurrency(ECurrencyType::Hard).currencyAmount()->Value,
              1000 - settings.HardCost);
    EXPECT_EQ(TopWindow(*game), "GameplayHud");
    EXPECT_FALSE(controller->IsPurchasePending());
}

TEST_F(OfflineEarningsScreen, LeavingOrTappingDuringThePurchaseClaimsNothingAndTheChargeStillPaysTheMultipliedAmount) {
    ASSERT_NO_FATAL_FAILURE(AwayAndBack());
    ASSERT_NO_FATAL_FAILURE(BuyTheMultipliedClaim());
    // Leaving claims the plain amount when no purchase is waiting, as the refusal test below
    // shows. While one waits, that claim is held back and the offer stays for the charge.
    game->Bus().Fire(SignalAppFocus(false));
    rig.Frame();
    EXPECT_TRUE(claimed.empty()) << "the plain claim would leave the charge nothing to pay";
    EXPECT_EQ(TopWindow(*game), "OfflineEarningsWindow");
    game->Bus().Fire(SignalAppFocus(true));
    // Nor do the plain buttons claim while it waits.
    ASSERT_TRUE(rig.Click("OfflineEarningsClose"));
    ASSERT_TRUE(rig.Click("OfflineEarningsAdsButton"));
    EXPECT_TRUE(claimed.empty());
    // The charge arrives after the player left, returned and tapped, and still has to pay the
    // multiplied amount.
    Charge();
    EXPECT_EQ(claimed, std::vector<mpz_class>{offered * settings.MultiplyHard});
    EXPECT_EQ(TopWindow(*game), "GameplayHud");
}

TEST_F(OfflineEarningsScreen, ARefusedPurchaseClaimsNothingSaysSoAndLeavingThenClaimsThePlainAmount) {
    ASSERT_NO_FATAL_FAILURE(AwayAndBack());
    ASSERT_NO_FATAL_FAILURE(BuyTheMultipliedClaim());
    game->Bus().Fire(SignalBuyProductFailed(ValtorApiErrorCode::NoHardCurrency, EProductType::Skill, "offlineearning"));
    rig.Frame();
    EXPECT_TRUE(claimed.empty());
    // The shop service and the controller each report the wait, so both are checked: one of them
    // ending does not show that the other has.
    EXPECT_FALSE(shop->IsWaitingPurchase());
    EXPECT_FALSE(controller->IsPurchasePending());
    EXPECT_EQ(game->Resolve<GameplayNotificationsView>()->NotificationText->Text(), "The purchase failed.");
    EXPECT_EQ(TopWindow(*game), "OfflineEarningsWindow");
    EXPECT_EQ(game->Resolve<ICurrenciesService>()->GetCurrency(ECurrencyType::Hard).currencyAmount()->Value, 1000);
    // The failure hands the three buttons back, so the player can still claim or try again.
    EXPECT_TRUE(view->Close.IsInteractable() && view->AdsButton.IsInteractable() && view->ValtorButton.IsInteractable());

    // With no purchase waiting the focus rule is back.
    game->Bus().Fire(SignalAppFocus(false));
    EXPECT_EQ(claimed, std::vector<mpz_class>{offered});
    EXPECT_EQ(TopWindow(*game), "GameplayHud");
    game->Bus().Fire(SignalAppFocus(true));
    // The window is closed and the offer paid, so a second departure must leave the list at one
    // claim.
    game->Bus().Fire(SignalAppFocus(false));
    EXPECT_EQ(claimed.size(), 1u) << "leaving after the window closed claims nothing here";
}

TEST_F(OfflineEarningsScreen, AnUnansweredPurchaseEndsTheWaitToo) {
    ASSERT_NO_FATAL_FAILURE(AwayAndBack());
    ASSERT_NO_FATAL_FAILURE(BuyTheMultipliedClaim());
    // The hard-currency service gives up on the reply after its time-out.
    for (int i = 0; i < 60 * (static_cast<int>(HardShopService::ReplyTimeoutSeconds) + 1); ++i) rig.Frame();
    // The loop above takes 60 frames as a second and adds one second to the time-out: ten seconds
    // would run 60 * 11 = 660 frames.
    EXPECT_FALSE(shop->IsWaitingPurchase());
    EXPECT_FALSE(controller->IsPurchasePending());
    EXPECT_TRUE(claimed.empty());
    // The offer has survived the time-out, so leaving now pays it as the plain claim.
    game->Bus().Fire(SignalAppFocus(false));
    EXPECT_EQ(claimed, std::vector<mpz_class>{offered});
}

TEST_F(OfflineEarningsScreen, AClaimWithNothingOnOfferStillClosesTheWindow) {
    ASSERT_NO_FATAL_FAILURE(AwayAndBack());
    // Another way out paid the offer first.
    ASSERT_TRUE(manager->ConfirmEarning(OfflineEarningType::None));
    // Drops whatever the direct claim recorded, so the list shows what the click alone does.
    claimed.clear();
    ASSERT_TRUE(rig.Click("OfflineEarningsClose"));
    EXPECT_TRUE(claimed.empty());
    // A window that stayed open because there was nothing to pay would hold the player there.
    EXPECT_EQ(TopWindow(*game), "GameplayHud");
}

TEST(OfflineEarningsMultiplier, IsTheFactorTimesAHundredFloored) {
    // Rounding goes down and not towards zero: 1.239 gives 123.9 and then 123, while -0.505 gives
    // -50.5 and then -51. The factors are parsed from text, so no binary rounding of a float
    // literal shifts them.
    const struct {
        const char* Multiplier;
        const char* Text;
    } cases[] = {{"0.5", "50%"}, {"1", "100%"}, {"1.5", "150%"}, {"1.239", "123%"}, {"0", "0%"}, {"-0.505", "-51%"}};
    for (const auto& row : cases) {
        EXPECT_EQ(OfflineEarningsView::MultiplierText(BigDecimal::Parse(row.Multiplier)), row.Text) << row.Multiplier;
    }
}

TEST_F(OfflineEarningsScreen, TheMultiplierTextFollowsTheOfflineParameter) {
    auto contexts = game->Resolve<Contexts>();
    ParameterEntity* parameter = ContextsExtensions::GetEntityWithType(contexts->parameter(), EParameterType::OfflineEarning);
    // Both halves are needed before the multiplier is read below: the entity has to exist and to
    // carry the component.
    ASSERT_TRUE(parameter && parameter->hasMultiplier());
    EXPECT_EQ(view->MultiplyText->Text(), OfflineEarningsView::MultiplierText(parameter->multiplier()->Value));
    // Changed while the game runs and without opening the window, so the text has to follow the
    // component and not be set just once: 0.75 * 100 gives "75%".
    parameter->ReplaceMultiplier(BigDecimal::Parse("0.75"));
    rig.Frame();
    EXPECT_EQ(view->MultiplyText->Text(), "75%");
}

}  // namespace
}  // namespace tindrel::testing
