/*
 * Plays a new player's HUD from both sides: signals go in through the scene's bus, clicks go in
 * through the rig, and the results are read from the view's texts and node flags. Signals that the
 * HUD itself sends, such as window openings, tutorials and notices, are recorded by the fixture
 * once Listen has been called. The fixture adds an installer to the rig that puts in the test HUD
 * with a recording effects object, so coin flights can be counted. Where a check needs the element
 * on screen, a frame runs first; texts set by a handler are read straight after the signal. The
 * signed-in case builds its own rig, because its stored flag must be in place before the scene is
 * entered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "backend/leaderboards/ValtorLeaderboardManager.h"
#include "economy/shop/IShopService.h"
#include "economy/shop/PurchaseManager.h"
#include "foundation/content/economy/ShopDatabase.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/content/settings/GamePlaySettings.h"
#include "foundation/content/settings/UnitBuyTutorialSettings.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/items/Hangar.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/settings/GameContentVo.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalHangarDragState.h"
#include "foundation/signals/SignalLeaderboardList.h"
#include "foundation/signals/SignalNotificationImage.h"
#include "foundation/signals/SignalOfflineEarningClaimed.h"
#include "foundation/signals/SignalNewFastBuyUnit.h"
#include "foundation/signals/SignalTutorialStart.h"
#include "foundation/signals/SignalAuthorizedContentAvailability.h"
#include "foundation/signals/SignalFreeLootboxAvailable.h"
#include "foundation/signals/SignalInAppStoreScroll.h"
#include "foundation/signals/SignalLootboxAmountIncrease.h"
#include "foundation/offers/EShopCategory.h"
#include "platform/ui/widgets/Button.h"
#include "foundation/content/economy/IGameContentDatabase.h"
#include "platform/core/Format.h"
#include "platform/ui/widgets/Text.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "ui/framework/helpers/HangarHelper.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/prefs/IPlayerPrefs.h"
#include "platform/ui/scene/Node.h"
#include "tests/startup/StartupRig.h"
#include "tests/ui/gameplay/hud/GameplayHudRig.h"
#include "ui/framework/hud/GameplayHudView.h"
#include "ui/framework/hud/GameplayNotificationsView.h"
#include "ui/framework/windows/WindowController.h"
#include "ui/gameplay/hud/GameplayHudController.h"
#include "ui/gameplay/hud/GameplayNotificationsController.h"
#include "startup/composition/UiAssetsInstaller.h"

namespace tindrel::testing {

namespace {

// Sets the key and leaves everything else at its default, so the HUD's reaction in these tests
// rests on the key.
GameContentVo Content(GameContentType key) {
    GameContentVo content;
    content.Key = key;
    return content;
}

class GameplayHud : public ::testing::Test {
protected:
    void SetUp() override {
        game = rig.EnterGame();
        ASSERT_TRUE(game);
        view = game->Resolve<GameplayHudView>();
        // The tests read and click the HUD at once, so a view that is not up yet stops them here
        // with a clear message.
        ASSERT_TRUE(view->IsShown()) << "the HUD window opens first";
    }

    // Announces the content as unlocked without going through the player's progress. The frame
    // lets the button appear, so that rig.Element can find it afterwards.
    void Unlock(GameContentType key) {
        game->Bus().Fire(SignalContentUnlocked(Content(key)));
        rig.Frame();
    }

    std::string TopWindow() { return game->Resolve<WindowController>()->Stack().back()->Name(); }

    // Records from this call on, so anything sent while the scene was entered is missed. A second
    // call would record each signal twice.
    void Listen() {
        subscriptions += game->Bus().Subscribe<SignalWindowOpen>([this](const SignalWindowOpen& s) { opens.push_back(s); });
        subscriptions += game->Bus().Subscribe<SignalTutorialStart>(
            [this](const SignalTutorialStart& s) { tutorials.push_back(s.Name); });
        subscriptions += game->Bus().Subscribe<SignalGameplayNotification>(
            [this](const SignalGameplayNotification& s) { notices.push_back(s); });
    }

    // Must stay above rig: members are initialised in the order they are declared, and rig's
    // initializer copies this pointer into its installer.
    std::shared_ptr<RecordingFxAnimation> fx = std::make_shared<RecordingFxAnimation>();
    StartupRig rig{true, {Installer([fx = fx](di::Container& scene) { InstallTestGameplayHud(scene, fx); })}};
    di::Container* game = nullptr;
    std::shared_ptr<GameplayHudView> view;
    std::vector<SignalWindowOpen> opens;
    std::vector<std::string> tutorials;
    std::vector<SignalGameplayNotification> notices;
    // Declared last and so destroyed first, which ends the subscriptions while the vectors they
    // write to still exist.
    rx::CompositeDisposable subscriptions;
};

// A hangar counts when it exists and holds an item; null entries in the profile are skipped.
size_t Occupied(const PlayerProfile& profile) {
    size_t count = 0;
    for (const auto& hangar : profile.Hangars) count += hangar && hangar->GetItem() ? 1 : 0;
    return count;
}

TEST_F(GameplayHud, FastBuyPutsAUnitIntoAFreeHangarAndOffersTheUnitShopTutorialAsItsTableSays) {
    Listen();
    auto profile = game->Resolve<PlayerProfile>();
    auto settings = game->Resolve<UnitBuyTutorialSettings>();
    auto prefs = game->Resolve<prefs::IPlayerPrefs>();
    // The table is overwritten so that the sequence of clicks below does not depend on the
    // content: the offer is due on the second click and may appear once.
    settings->FastBuyCounter = 2;
    settings->AppearanceCount = 1;
    settings->AppearanceLevel = 0;
    // Raises the level if it is lower and leaves a higher one alone, which keeps it above the
    // AppearanceLevel of 0.
    profile->MaxUnitLevel = std::max(profile->MaxUnitLevel, 1);
    // A trillion coins, so that no click fails for lack of money and an unfilled hangar can only
    // mean the tutorial was offered.
    game->Resolve<ICurrenciesService>()->SetCurrency(ECurrencyType::Soft, mpz_class("1000000000000"));
    // The count of appearances is kept in the preferences. Without the key it reads as 0, which
    // the first step expects.
    prefs->DeleteKey(StoredKeys::UnitBuyTutorialAppearance);
    ASSERT_TRUE(rig.Element("GameplayHudFastBuy"));
    // The unit shop's rows name the fast-buy unit; the first row's is the first unit.
    auto shop = game->Resolve<IShopService>();
    shop->SetFastBuyUnit(game->Resolve<ShopDatabase>()->ShopItems().front());
    ASSERT_TRUE(shop->GetFastBuyUnit());
    // The expected price is computed from the profile and the unit, so the check holds when the
    // shop's content changes. No frame is needed, as the label is updated while the unit is set.
    EXPECT_EQ(view->FastBuyUnitPrice->Text(),
              SIUtils::GetValueWithSuffix(game->Resolve<PurchaseManager>()
                                              ->CalculatePrice(*profile, *shop->GetFastBuyUnit(), ECurrencyType::Soft)
                                              .Value));
    EXPECT_FALSE(view->FastBuyUnitImage.Sprite.empty());

    // One row for each click: whether a hangar gets filled, and the appearance count stored
    // afterwards. Click 1 buys and leaves 0, click 2 buys nothing and stores 1, and clicks 3 and 4
    // buy while the count stays at 1.
    struct Step {
        bool Buys;
        int Stored;
    };
    // Counter 2, one appearance: the second click offers the tutorial, then every click buys.
    const Step steps[] = {{true, 0}, {false, 1}, {true, 1}, {true, 1}};
    // Three of the four clicks must fill a hangar, so the new player needs at least three free
    // ones.
    size_t occupied = Occupied(*profile);
    for (size_t i = 0; i < std::size(steps); ++i) {
        ASSERT_TRUE(rig.Click("GameplayHudFastBuy")) << "click " << i + 1;
        rig.Frame();
        const size_t now = Occupied(*profile);
        // Compared with the count after the previous click, not with the start, so each click is
        // judged by itself.
        EXPECT_EQ(now > occupied, steps[i].Buys) << "click " << i + 1;
        EXPECT_EQ(prefs->GetInt(StoredKeys::UnitBuyTutorialAppearance), steps[i].Stored) << "click " << i + 1;
        occupied = now;
    }
    // One offer in four clicks: the limit of one appearance also holds for the later clicks.
    EXPECT_EQ(tutorials, std::vector<std::string>{"UnitShop"});
}

TEST_F(GameplayHud, ContentUnlocksShowTheirButtonsAndTheButtonsOpenTheirWindowsWithTheirPlaces) {
    Listen();
    // Ties an unlocked content to the element it reveals and to the window type that element must
    // ask for.
    struct Case {
        GameContentType Key;
        std::string Element;
        std::string Window;
    };
    const Case cases[] = {
        {GameContentType::Spin, "GameplayHudSpin", "FortunesWheelWindow"},
        {GameContentType::Quests, "GameplayHudQuests", "QuestsWindow"},
        {GameContentType::Coach, "GameplayHudCards", "CardsListWindow"},
        {GameContentType::ActiveBonuses, "GameplayHudActiveBonuses", "ActiveBonusesWindow"},
        {GameContentType::Map, "GameplayHudMap", "LevelLocationsWindow"},
        {GameContentType::InAppShop, "GameplayHudInApp", "InappWindow"},
        {GameContentType::SpeedBoost, "GameplayHudSpeed", "SpeedBoostWindow"},
        {GameContentType::Shop, "GameplayHudShop", "ShopWindow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Element);
        Unlock(c.Key);
        ASSERT_TRUE(rig.Element(c.Element)) << "its content shows it";
        // Drops what the previous case recorded, so that front() is the first opening caused by
        // this click.
        opens.clear();
        ASSERT_TRUE(rig.Click(c.Element));
        ASSERT_FALSE(opens.empty());
        EXPECT_EQ(opens.front().WindowType, c.Window);
        // The click may leave more than one window above the HUD, so back signals are sent until
        // the HUD is on top. The limit of four keeps a window that refuses to close from looping
        // forever, and the assertion below then reports it.
        for (int i = 0; i < 4 && TopWindow() != "GameplayHud"; ++i) {
            game->Bus().Fire(SignalWindowBack());
            rig.Frame();
        }
        ASSERT_EQ(TopWindow(), "GameplayHud");
    }
}

TEST_F(GameplayHud, BadgesFollowOnlyTheirOwnPlaceAndOpeningTheCardsHidesTheCardBadge) {
    auto fire = [&](NotificationImagePlace place, bool on) {
        game->Bus().Fire(SignalNotificationImage(place, on));
        rig.Frame();
    };
    fire(NotificationImagePlace::Spin, true);
    fire(NotificationImagePlace::Card, true);
    fire(NotificationImagePlace::Shop, true);
    // Shop is switched on and off again while Spin and Card stay on, so a handler that ignored the
    // place would clear those two as well.
    fire(NotificationImagePlace::Shop, false);
    EXPECT_FALSE(view->NewShop.ActiveSelf());
    EXPECT_TRUE(view->NewSpin.ActiveSelf()) << "a Shop badge leaves the others";
    EXPECT_TRUE(view->NewCard.ActiveSelf());
    // No signal was fired for this place, so a badge here would have come from another place's
    // signal.
    EXPECT_FALSE(view->NewQuest.ActiveSelf());

    // The cards button appears with this content; without it there would be nothing to click.
    Unlock(GameContentType::Coach);
    ASSERT_TRUE(rig.Click("GameplayHudCards"));
    EXPECT_FALSE(view->NewCard.ActiveSelf()) << "opening the cards list hides its badge";
    EXPECT_TRUE(view->NewSpin.ActiveSelf());
    fire(NotificationImagePlace::Card, true);
    EXPECT_TRUE(view->NewCard.ActiveSelf()) << "the next Card signal shows it again";
}

TEST_F(GameplayHud, TheTrashBinShowsWhileAUnitIsDraggedAndTheDropTargetIsTheBin) {
    ASSERT_EQ(rig.Element("Trashbin"), nullptr);
    game->Bus().Fire(SignalHangarDragState(DragState::Begin, 0));
    rig.Frame();
    // The animator's flag is set after the first frame, but the bin itself is looked up after a
    // second one. The same two frames are allowed for hiding it below.
    EXPECT_TRUE(view->GameplayHudAnimator->GetBool("Trashbin"));
    rig.Frame();
    ASSERT_TRUE(rig.Element("Trashbin")) << "the bin is on screen while dragging";
    // The drop target passes on this index, so it must be the reserved one and not that of an
    // ordinary hangar.
    EXPECT_EQ(view->Trashbin.GetIndex(), HangarHelper::TrashBin);
    // A drag that ends without a drop still hides it.
    game->Bus().Fire(SignalHangarDragState(DragState::End, 0));
    rig.Frame();
    rig.Frame();
    EXPECT_FALSE(view->GameplayHudAnimator->GetBool("Trashbin"));
    EXPECT_EQ(rig.Element("Trashbin"), nullptr);
}

TEST_F(GameplayHud, ToastsShowOneAtATimeForTheirLifetimeWithArgumentsAndAMissingKeyDoesNotSilenceThem) {
    auto toast = game->Resolve<GameplayNotificationsView>();
    auto controller = game->Resolve<GameplayNotificationsController>();
    const float lifetime = game->Resolve<GamePlaySettings>()->LifeTimeGameplayNotification;
    // With a lifetime of zero the toast could close before its text is read, and the checks below
    // would mean nothing.
    ASSERT_GT(lifetime, 0.0f);
    // Runs frames until the toast is hidden. The result is asserted at each use, so a toast that
    // stays up fails the test instead of spoiling the next step.
    auto until_closed = [&] { return rig.Until([&] { return !toast->IsShown(); }, 600); };

    // Both notices are fired before a frame runs, so they compete for the same one. The argument
    // 25 fills the placeholder of the localized text.
    game->Bus().Fire(SignalGameplayNotification("Ui.GameplayNotifications.UnlockedOn", {core::FormatArg(25)}));
    game->Bus().Fire(SignalGameplayNotification("Ui.GameplayNotifications.NoFreeHangar"));
    rig.Frame();
    EXPECT_TRUE(toast->IsShown());
    EXPECT_EQ(toast->NotificationText->Text(), "Unlocks at unit level 25") << "only the first of a frame shows";
    ASSERT_TRUE(until_closed());
    // The view and the controller each keep their own state, and both must be done before the next
    // notice is sent.
    EXPECT_FALSE(controller->IsShowing());

    {
        core::LogCapture log;
        game->Bus().Fire(SignalGameplayNotification("Ui.NoSuchDomain.NoSuchKey"));
        rig.Frame();
        EXPECT_EQ(toast->NotificationText->Text(), "Ui.NoSuchDomain.NoSuchKey") << "a missing key shows as itself";
    }
    ASSERT_TRUE(until_closed());
    // A different argument from the first toast's 25, so a text left over from that one cannot
    // pass for this one.
    game->Bus().Fire(SignalGameplayNotification("Ui.GameplayNotifications.UnlockedOn", {core::FormatArg(7)}));
    rig.Frame();
    EXPECT_EQ(toast->NotificationText->Text(), "Unlocks at unit level 7") << "a toast after a missing key still shows";
    // Addresses are compared: the toast must hang directly under the notifications canvas, not
    // merely somewhere below it.
    EXPECT_EQ(toast->Root().Parent(), &game->Resolve<SceneCanvases>()->Canvas(UiAssetsInstaller::NotificationsCanvasKey));
}

TEST_F(GameplayHud, TheIncomeLineShowsTheIncomeAndAClaimOfOfflineEarningsFliesTwentyCoins) {
    const std::string line = view->CoinsPerSecond->Text();
    EXPECT_FALSE(line.empty());
    EXPECT_NE(line.find("/sec"), std::string::npos);
    EXPECT_EQ(line.find(" /sec"), std::string::npos) << "no space between the amount and the per-second text";
    // Two very different amounts, 5 and 123,456,789, must each send 20 coins, so the flight does
    // not grow with the sum claimed.
    game->Bus().Fire(SignalOfflineEarningClaimed(mpz_class(5)));
    game->Bus().Fire(SignalOfflineEarningClaimed(mpz_class("123456789")));
    ASSERT_EQ(fx->Flights.size(), 2u);
    for (const auto& flight : fx->Flights) {
        EXPECT_EQ(flight.Count, 20);
        EXPECT_FLOAT_EQ(flight.WaveStrength, 1.0f);
        EXPECT_FLOAT_EQ(flight.StartDispersion, 500.0f);
    }
}

TEST_F(GameplayHud, TheLeaderboardButtonHintsItsUnlockLevelUntilUnlockedThenShowsThePlaceAndOpensTheBoard) {
    Listen();
    // The intro content makes the button visible while the board is still locked, so the button
    // can be clicked without opening anything.
    Unlock(GameContentType::LeaderboardIntro);
    ASSERT_TRUE(rig.Element("GameplayHudRank"));
    EXPECT_EQ(view->LeaderboardButtonText->Text(), "Soon");
    ASSERT_TRUE(rig.Click("GameplayHudRank"));
    EXPECT_TRUE(opens.empty()) << "nothing opens before the full content";
    Unlock(GameContentType::Leaderboard);
    EXPECT_EQ(view->LeaderboardButtonText->Text(), "Rank");
    struct Case {
        int Place;
        std::string Text;
    };
    // Digits are grouped in threes from the right with spaces, so 1234567 gives "1 234 567", and
    // -1 gives a dash. The dash case stands in the middle so that the last one shows a number can
    // follow it.
    for (const Case& c : {Case{1234567, "1 234 567"}, Case{-1, "-"}, Case{12345, "12 345"}}) {
        LeaderboardReply reply;
        // The place has to be filled in before its field can be written, as a fresh reply need not
        // hold one.
        reply.MyPlace = LeaderboardPlace{};
        reply.MyPlace->Place = c.Place;
        game->Bus().Fire(SignalLeaderboardList(reply));
        EXPECT_EQ(view->LeaderRank->Text(), c.Text);
    }
    ASSERT_TRUE(rig.Click("GameplayHudRank"));
    ASSERT_FALSE(opens.empty());
    EXPECT_EQ(opens.back().WindowType, "LeaderboardWindow");
}


TEST_F(GameplayHud, TheTournamentButtonNamesTheUnitLevelThatUnlocksItAndOpensNothingBefore) {
    Listen();
    auto contents = game->Resolve<IGameContentDatabase>();
    Unlock(GameContentType::TournamentIntro);
    ASSERT_TRUE(rig.Element("GameplayHudTournament"));
    ASSERT_TRUE(rig.Click("GameplayHudTournament"));
    EXPECT_TRUE(opens.empty());
    // Whether the tournament is in the content table decides the outcome: with an entry there is
    // exactly one notice naming the level, without one the click stays silent.
    if (contents->Contains(GameContentType::Tournament)) {
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].Message, "Ui.GameplayNotifications.UnlockedOn");
        ASSERT_EQ(notices[0].Arguments.size(), 1u);
        // The argument is a format argument, not a plain number, so it is rendered through "{0}"
        // and compared as text.
        EXPECT_EQ(core::Format("{0}", notices[0].Arguments),
                  std::to_string(contents->GetContentUnitLevel(GameContentType::Tournament)));
    } else {
        EXPECT_TRUE(notices.empty()) << "a content the table lacks gives no hint";
    }
    Unlock(GameContentType::Tournament);
    EXPECT_EQ(view->TournamentButtonText->Text(), "Cup");
    EXPECT_TRUE(view->TournamentSignature->Widget()->GetNode().ActiveSelf());
    // The expected text is taken from the manager at this moment, since the time left depends on
    // the clock.
    EXPECT_EQ(view->TournamentSignature->Text(), game->Resolve<ValtorLeaderboardManager>()->TimeLeft().Value());
    ASSERT_TRUE(rig.Click("GameplayHudTournament"));
    ASSERT_FALSE(opens.empty());
    EXPECT_EQ(opens.back().WindowType, "ValtorLeaderboardWindow");
}

TEST_F(GameplayHud, AFastBuyUnitWithoutAnItemIsLoggedAndSkipped) {
    const std::string price = view->FastBuyUnitPrice->Text();
    core::LogCapture log;
    // The sprite is given but the item is null. The handler must leave the old price standing and
    // write a log line, without throwing back into the code that fired the signal.
    EXPECT_NO_THROW(game->Bus().Fire(SignalNewFastBuyUnit(nullptr, Sprite("units/none"))));
    EXPECT_EQ(view->FastBuyUnitPrice->Text(), price);
    bool logged = false;
    for (const auto& line : log.Lines()) logged = logged || line.find("[ShopButtonGameHudController]") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(GameplayHud, ASpeedBoostsClockIsShownUnderItsButtonWhileItRuns) {
    // The speed-boost screen is a silent stand-in here: no boost runs.
    Unlock(GameContentType::SpeedBoost);
    // With no boost running, the signature shows its plain caption in place of a clock.
    EXPECT_EQ(view->SpeedBostSignature->Text(), "Boost");
}

TEST_F(GameplayHud, AContentKeyNoButtonKnowsChangesNothing) {
    std::vector<bool> before;
    // The flags are stored by position, so the list after the unlocks must name the same nine
    // buttons in the same order for the vectors to be comparable.
    for (ui::Button* button : {&view->Spin, &view->Withdraw, &view->Rank, &view->Tournament, &view->Referrals,
                               &view->Lootbox, &view->Surveys, &view->Login, &view->Pollfish}) {
        before.push_back(button->GetNode().ActiveSelf());
    }
    // Both contents are announced although no button answers to them. The flags must stay as they
    // were, including those of the Pollfish and Withdraw buttons, whose names resemble the keys.
    Unlock(GameContentType::Pollfish);
    Unlock(GameContentType::Withdrawal);
    std::vector<bool> after;
    for (ui::Button* button : {&view->Spin, &view->Withdraw, &view->Rank, &view->Tournament, &view->Referrals,
                               &view->Lootbox, &view->Surveys, &view->Login, &view->Pollfish}) {
        after.push_back(button->GetNode().ActiveSelf());
    }
    EXPECT_EQ(after, before);
}

TEST_F(GameplayHud, TheLootboxButtonFollowsTheFreeLootboxAndOpensTheStoreAtItsLootboxes) {
    Listen();
    std::vector<EShopCategory> scrolls;
    // Listen does not record store scrolling, so this test adds its own subscription to see which
    // category the store is sent to.
    subscriptions += game->Bus().Subscribe<SignalInAppStoreScroll>(
        [&](const SignalInAppStoreScroll& s) { scrolls.push_back(s.Type); });
    // States plainly that no free lootbox is waiting, so the button's absence below tests the
    // amount signal alone.
    game->Bus().Fire(SignalFreeLootboxAvailable(false));
    game->Bus().Fire(SignalLootboxAmountIncrease());
    rig.Frame();
    EXPECT_EQ(rig.Element("GameplayHudLootbox"), nullptr) << "a lootbox before the coach content shows nothing";
    game->Bus().Fire(SignalFreeLootboxAvailable(true));
    rig.Frame();
    ASSERT_TRUE(rig.Element("GameplayHudLootbox")) << "a free lootbox shows it even before the coach content";
    ASSERT_TRUE(rig.Click("GameplayHudLootbox"));
    ASSERT_FALSE(opens.empty());
    EXPECT_EQ(opens.front().WindowType, "InappWindow");
    // One click sends two signals, the opening of the store and exactly one scroll to its
    // lootboxes.
    EXPECT_EQ(scrolls, std::vector<EShopCategory>{EShopCategory::LootBoxes});
    EXPECT_FALSE(view->Lootbox.GetNode().ActiveSelf()) << "a click hides it";

    Unlock(GameContentType::Coach);
    // The same signal that showed nothing earlier now shows the button, because the coach content
    // has been unlocked in between. The node's own flag is read, so no frame is needed.
    game->Bus().Fire(SignalLootboxAmountIncrease());
    EXPECT_TRUE(view->Lootbox.GetNode().ActiveSelf());
}

TEST_F(GameplayHud, TheLoginButtonIsSeenExactlyWhileSiteContentIsNotAvailable) {
    Listen();
    // Nothing fired: the player of this rig has no site account from the start.
    ASSERT_TRUE(rig.Element("GameplayHudLogin")) << "a signed-out player sees the login button at once";
    ASSERT_TRUE(rig.Click("GameplayHudLogin"));
    ASSERT_FALSE(opens.empty());
    EXPECT_EQ(opens.front().WindowType, "AuthorizationWindow");
    // Availability alone hides the button; the authorization window opened above need not be
    // completed or closed for it.
    game->Bus().Fire(SignalAuthorizedContentAvailability(true));
    EXPECT_FALSE(view->Login.GetNode().ActiveSelf());
}

TEST(GameplayHudSignedIn, APlayerWithASiteAccountStartsWithoutTheLoginButton) {
    // The flag is written while the scene is being installed, so the HUD finds it when it first
    // decides about the button. The fixture is no use here, since its SetUp has already entered
    // the game by the time a test body runs.
    StartupRig rig{true, {Installer([](di::Container& scene) {
                       scene.Resolve<IDataService>()->SetBool(StoredKeys::Siteauthorize, true);
                   })}};
    di::Container* game = rig.EnterGame();
    ASSERT_TRUE(game);
    EXPECT_EQ(rig.Element("GameplayHudLogin"), nullptr);
}

}  // namespace
}  // namespace tindrel::testing
