/*
 * Plays a card owner's session by taps and compares three things: the window on top, the card
 * entities and the rows the views show. The fixture takes the rig from the menu to the game scene,
 * answers the card request itself on the way, unlocks the coach content and leaves the HUD on top.
 * From there the tests tap, let frames run and read the outcome. Entities come from the shared
 * Contexts instance, views and windows from the game's container, so a mismatch between the two
 * shows up here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Card/CardEntity.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "ecs/generated/Parameter/ParameterEntity.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/settings/GameContentVo.h"
#include "foundation/signals/SignalCardLevelUp.h"
#include "foundation/signals/SignalCardsListReceive.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "platform/di/Container.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Text.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/cards/ActiveBonusesViews.h"
#include "ui/framework/cards/CardsListViews.h"
#include "ui/framework/cards/CoachSelectionViews.h"
#include "ui/framework/windows/WindowController.h"
#include "ui/gameplay/cards/CoachPlatformView.h"

namespace tindrel::testing {
namespace {

// A player who owns two coaches (cards 1 and 2) and one artifact (card 4,
// with experience enough to level up), in the game scene with the coach
// content unlocked; everything is done by taps on the stage.
class CardScreens : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeps the rig from answering GetCards, because the loop below replies with this player's
        // cards.
        rig.Silent = {"GetCards"};
        ASSERT_TRUE(rig.Until([&] { return rig.InMenu(); }));
        ASSERT_TRUE(rig.Loading().LoadGame(false));
        size_t answered = 0;
        ASSERT_TRUE(rig.Until([&] {
            // Sends one reply per request: with one request counted and none answered it fires and
            // answered becomes 1, so later passes stay quiet until a second request arrives.
            // Firing before any request, or on every pass, would not match what a server does.
            if (rig.Api->Count("GetCards") > answered) {
                ++answered;
                GetCardsReply reply;
                reply.Cards = {Owned(1, 0, 1), Owned(2, 0, 1), Owned(4, 900, 1)};
                // Goes to the project container's bus because the game scene is still loading and
                // the game pointer is not set until the loop has ended.
                rig.Composition->ProjectContainer().Bus().Fire(
                    SignalCardsListReceive(ValtorApiErrorCode::Success, reply));
            }
            return rig.InGame();
        }));
        game = rig.SceneContainer(LoadLevelService::GameContextName);
        ASSERT_TRUE(game);
        for (GameContentType key : {GameContentType::CoachIntro, GameContentType::Coach, GameContentType::ActiveBonuses}) {
            GameContentVo content;
            content.Key = key;
            game->Bus().Fire(SignalContentUnlocked(content));
        }
        // Subscribed after the unlock signals, so anything they announce stays out of messages,
        // which a test compares as a whole.
        notices = game->Bus().Subscribe<SignalGameplayNotification>(
            [this](const SignalGameplayNotification& s) { messages.push_back(s.Message); });
        rig.Frame();
        ASSERT_EQ(TopWindow(), "GameplayHud");
    }

    static Card Owned(int32_t id, int32_t experience, int32_t level) {
        Card card;
        card.cardId = id;
        card.experience = experience;
        card.level = level;
        return card;
    }

    // Needs at least one open window, since it reads the last element of the stack; SetUp ends
    // with the HUD there.
    std::string TopWindow() { return game->Resolve<WindowController>()->Stack().back()->Name(); }
    CardEntity* CardOf(int32_t id) { return ContextsExtensions::GetEntityWithId(Contexts::sharedInstance().card(), id); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) rig.Frame();
    }

    // Declared first and therefore destroyed last, because game points at a container that belongs
    // to it and notices was subscribed on that container's bus.
    StartupRig rig;
    di::Container* game = nullptr;
    rx::Disposable notices;
    std::vector<std::string> messages;
};

// Walks one platform through its states in order: empty, linked to coach 1, switched to coach 2,
// active, and empty again. Each step starts from the state the previous one left, so the blocks
// cannot be reordered.
TEST_F(CardScreens, ACoachIsAssignedActivatedAndUnassignedByTaps) {
    auto platform = game->Resolve<CoachPlatformView>();
    auto selection = game->Resolve<CoachSelectionView>();
    ASSERT_TRUE(platform->Root().ActiveSelf()) << "the coach content shows the platform";
    EXPECT_FALSE(platform->IsLinked());

    ASSERT_TRUE(rig.Click("CoachPlatformView"));
    ASSERT_EQ(TopWindow(), "CoachSelection");
    EXPECT_EQ(selection->CoachesCollection.Count(), 2) << "a row per owned coach, none for the artifact";
    EXPECT_FALSE(selection->SelectedCoachObject.ActiveSelf());

    ASSERT_TRUE(rig.Click("SelectCoach1"));
    Frames(2);
    ASSERT_TRUE(CardOf(1)->isSelected());
    EXPECT_TRUE(selection->SelectedCoachObject.ActiveSelf());
    EXPECT_EQ(selection->SelectedCoach.Id, 1);
    // The row of a selected coach is hidden, not removed, so indexes stay put: item 0 remains
    // coach 1 and item 1 remains coach 2 for the checks further down.
    EXPECT_FALSE(selection->CoachesCollection.GetItems()[0]->IsShown()) << "the selected coach is not listed twice";
    EXPECT_TRUE(platform->IsLinked());
    EXPECT_EQ(platform->Id, 1);

    // Another coach: the first comes back to the list.
    ASSERT_TRUE(rig.Click("SelectCoach2"));
    Frames(2);
    EXPECT_TRUE(CardOf(2)->isSelected());
    // Selection is exclusive: picking coach 2 has to clear the flag on card 1, otherwise the
    // platform and the list would disagree about who is assigned.
    EXPECT_FALSE(CardOf(1)->isSelected());
    EXPECT_TRUE(selection->CoachesCollection.GetItems()[0]->IsShown());
    EXPECT_EQ(selection->SelectedCoach.Id, 2);
    EXPECT_EQ(platform->Id, 2);

    ASSERT_TRUE(rig.Click("CoachSelectionClose"));
    ASSERT_EQ(TopWindow(), "GameplayHud");
    ASSERT_TRUE(platform->ActivationButtonObject().ActiveSelf()) << "a free coach can be activated";
    ASSERT_TRUE(rig.Click("CoachPlatformActivation"));
    Frames(2);
    EXPECT_TRUE(CardOf(2)->isActive());
    EXPECT_FALSE(platform->ActivationButtonObject().ActiveSelf());
    EXPECT_TRUE(platform->Timer.Enabled());
    EXPECT_TRUE(platform->particle.ActiveSelf());

    ASSERT_TRUE(rig.Click("CoachPlatformView"));
    ASSERT_EQ(TopWindow(), "CoachSelection");
    // Unassigned while the coach is still active, which is the harder case: the activity flag, the
    // button and the particle all have to go along with the selection.
    ASSERT_TRUE(rig.Click("CoachSelectionUnassign"));
    Frames(2);
    EXPECT_EQ(Contexts::sharedInstance().card().selectedEntity(), nullptr);
    EXPECT_FALSE(CardOf(2)->isActive()) << "unassigning deactivates";
    EXPECT_FALSE(selection->SelectedCoachObject.ActiveSelf());
    EXPECT_TRUE(selection->CoachesCollection.GetItems()[1]->IsShown());
    EXPECT_FALSE(platform->IsLinked());
    EXPECT_FALSE(platform->ActivationButtonObject().ActiveSelf());
    EXPECT_FALSE(platform->particle.ActiveSelf()) << "an empty platform shows no activity";
}

TEST_F(CardScreens, TheListOpensACardsInfoAndALevelUpShowsItsPopUp) {
    ASSERT_TRUE(rig.Click("GameplayHudCards"));
    ASSERT_EQ(TopWindow(), "CardsList");
    auto list = game->Resolve<CardsListView>();
    // The player owns three cards, yet the list holds five rows, 3 coaches and 2 artifacts, so
    // cards not yet owned are listed too. Card 5, tapped next, is one of those.
    EXPECT_EQ(list->Coaches.Count(), 3);
    EXPECT_EQ(list->Artifacts.Count(), 2);

    // A locked card tells where it opens, and opens nothing.
    ASSERT_TRUE(rig.Click("CardsListCard5"));
    EXPECT_EQ(TopWindow(), "CardsList");
    // Comparing the whole vector also proves that the tap caused one message and no more.
    ASSERT_EQ(messages, std::vector<std::string>{"Error.NotEnoughMapLevel"});

    game->Resolve<ICurrenciesService>()->SetCurrency(ECurrencyType::Science, mpz_class(1'000'000));
    ASSERT_TRUE(rig.Click("CardsListCard4"));
    Frames(1);
    ASSERT_EQ(TopWindow(), "CardInfoWindow");
    ASSERT_NE(rig.Element("CardInfoLevelUp"), nullptr) << "experience enough shows the level-up";

    ASSERT_TRUE(rig.Click("CardInfoLevelUp"));
    Frames(2);
    // The tap has to produce exactly one request. The test then fires SignalCardLevelUp itself,
    // and the pop-up and the step from level 1 to 2 are checked after that signal.
    ASSERT_EQ(rig.Api->Count("UpgradeCard"), 1u);
    game->Bus().Fire(SignalCardLevelUp());
    Frames(2);
    ASSERT_EQ(TopWindow(), "CardLevelUp");
    EXPECT_EQ(CardOf(4)->level()->Value, 2);
    ASSERT_TRUE(rig.Click("CardLevelUpClose"));
    EXPECT_NE(TopWindow(), "CardLevelUp");
}

TEST_F(CardScreens, TheActiveBonusesShowTheirFormatsAndFollowTheirParameters) {
    ASSERT_TRUE(rig.Click("GameplayHudActiveBonuses"));
    ASSERT_EQ(TopWindow(), "ActiveBonusesWindow");
    auto view = game->Resolve<ActiveBonusesView>();
    const auto& rows = view->CollectionView.GetItems();
    ASSERT_FALSE(rows.empty());
    std::vector<std::string> values;
    for (const auto& row : rows) values.push_back(row->Value->Text());
    // A bonus that adds nothing still gets a row and reads as a signed percentage, so the text is
    // \"+0%\" and not blank.
    EXPECT_NE(std::find(values.begin(), values.end(), "+0%"), values.end());

    ParameterEntity* speed = nullptr;
    for (ParameterEntity* entity : Contexts::sharedInstance().parameter().GetGroup(ParameterMatcher::Type()).GetEntities()) {
        if (entity->type()->Value == EParameterType::Speed) speed = entity;
    }
    ASSERT_NE(speed, nullptr);
    // Points at an element of the view's collection, so it is good only as long as the rows are
    // not rebuilt; the multiplier change below must update the existing row.
    const std::shared_ptr<ActiveBonusItemView>* speedRow = nullptr;
    for (const auto& row : rows) {
        if (row->Entity() == speed) speedRow = &row;
    }
    ASSERT_NE(speedRow, nullptr);
    // The entity is changed directly while the window is open. A multiplier of 1.25 is shown as
    // its gain over 1, hence 25 percent.
    speed->ReplaceMultiplier(BigDecimal::Parse("1.25"));
    Frames(1);
    EXPECT_EQ((*speedRow)->Value->Text(), "+25%") << "an open window follows its parameter";
}

}  // namespace
}  // namespace tindrel::testing
