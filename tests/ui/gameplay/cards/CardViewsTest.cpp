/*
 * Checks the card info panel, a list row and the coach platform on nodes built from the real
 * screen files under content. The fixture owns one card world and its event systems. A linked view
 * hears of component changes when events.Execute() runs, so the tests change the card, execute,
 * and then look at the nodes by path. Unlinking ends that flow, and the tests also check what a
 * view shows afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Card/CardEntity.h"
#include "ecs/generated/Card/CardEventSystems.h"
#include "ecs/generated/Contexts.h"
#include "platform/engine/Application.h"
#include "platform/ui/anim/Animator.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "ui/framework/cards/CardInfoView.h"
#include "ui/framework/cards/CardsListViews.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/gameplay/cards/CoachPlatformView.h"

namespace tindrel {
namespace {

// The card screens' own files, instantiated on a stage, with a card world
// whose events the views follow.
struct CardViews : ::testing::Test {
    std::shared_ptr<ui::Node> Instantiate(const std::string& screen) {
        return stage->Screens().Instantiate(screen, canvas.get());
    }
    // Each call creates another entity with the same id 1, so the helper suits tests that need a
    // single card.
    CardEntity& Card() {
        CardEntity* card = contexts.card().CreateEntity();
        card->AddId(1);
        return *card;
    }
    ui::Node& Node(ui::Node& root, const std::string& path) { return ui::ViewBinder(root, "Test").NodeAt(path); }

    std::shared_ptr<UiStage> stage =
        std::make_shared<UiStage>(std::filesystem::path(TINDREL_SOURCE_DIR) / "content", nullptr);
    std::shared_ptr<ui::Node> canvas = stage->AddCanvas("Canvas", 0);
    std::shared_ptr<engine::Application> application = std::make_shared<engine::Application>();
    // Must stay above events, whose initializer takes the card context from it.
    Contexts contexts;
    CardEventSystems events{contexts.card()};
};

TEST_F(CardViews, TheInfoFollowsExperienceAndShowsTheLevelUpAtExactlyTheRequirement) {
    auto root = Instantiate("CardInfo");
    CardInfoView view(root, application);
    ui::Node& levelUp = Node(*root, "Panel/LevelUpSection");
    ui::Node& available = Node(*root, "Panel/AvailableSection");

    view.SetupAvailable("x2", "x3", 100, 100, "40");
    EXPECT_TRUE(levelUp.ActiveSelf()) << "experience equal to the requirement is ready";
    EXPECT_FALSE(available.ActiveSelf());
    EXPECT_TRUE(Node(*root, "Panel/Skills/Next").ActiveSelf());

    CardEntity& card = Card();
    // The card has 10 of the 100 points needed, so linking must turn the panel back from the
    // level-up section to the available one, with the bar at 10 / 100 = 0.1.
    card.AddExperienceForLevelUp(100);
    card.AddExperience(10);
    view.Link(card, contexts.card());
    events.Execute();
    EXPECT_FALSE(levelUp.ActiveSelf());
    EXPECT_TRUE(available.ActiveSelf());
    EXPECT_FLOAT_EQ(ui::ViewBinder(*root, "Test").Get<ui::Image>("Panel/AvailableSection/Experience/Fill").FillAmount(), 0.1f);
    card.ReplaceExperience(100);
    events.Execute();
    EXPECT_TRUE(levelUp.ActiveSelf()) << "reaching the requirement while shown";

    view.Unlink();
    // With 5 of 100 points a view that still followed the card would go back to the available
    // section, so the unchanged level-up section shows that Unlink took effect.
    card.ReplaceExperience(5);
    events.Execute();
    EXPECT_TRUE(levelUp.ActiveSelf()) << "an unlinked view no longer follows";
}

TEST_F(CardViews, TheInfoEmptiesABlankLevelAndKeepsTheNextPowerWhenNoneIsGiven) {
    auto root = Instantiate("CardInfo");
    CardInfoView view(root, application);
    ui::Text& level = ui::ViewBinder(*root, "Test").Get<ui::Text>("Panel/Level");
    ui::Text& next = ui::ViewBinder(*root, "Test").Get<ui::Text>("Panel/Skills/Next/Value");
    view.SetLevel("3");
    EXPECT_EQ(level.Value, "#3");
    // Two spaces count as blank: the text becomes empty and does not keep the # prefix.
    view.SetLevel("  ");
    EXPECT_EQ(level.Value, "");
    view.SetSkillValues(true, "x2", std::string("x3"));
    // The maximum level comes without a next power. The Next node is hidden, but its text keeps
    // the x3 written before, so the node's active state and not its text tells whether there is a
    // next level.
    view.SetupMaxLevel("x4");
    EXPECT_EQ(next.Value, "x3");
    EXPECT_FALSE(Node(*root, "Panel/Skills/Next").ActiveSelf());
}

TEST_F(CardViews, AListRowShowsItsStateAndABarOfNoRequirementFull) {
    auto root = stage->Screens().Instantiate("CardsListItem");
    CardsListItemView row(root, nullptr);
    row.SetAvailability(ECardState::Unavailable);
    EXPECT_TRUE(ui::ViewBinder(*root, "Test").Get<ui::Image>("Card/Lock").Enabled());
    EXPECT_FALSE(Node(*root, "Card/Experience").ActiveSelf());
    row.SetAvailability(ECardState::Available);
    EXPECT_FALSE(ui::ViewBinder(*root, "Test").Get<ui::Image>("Card/Lock").Enabled());
    EXPECT_TRUE(Node(*root, "Card/LevelInfo").ActiveSelf());
    // With nothing required there is no ratio to compute, as 0 / 0 has no value; the bar is shown
    // full.
    row.SetExperience(0, 0);
    EXPECT_FLOAT_EQ(ui::ViewBinder(*root, "Test").Get<ui::Image>("Card/Experience/Fill").FillAmount(), 1.0f);
    // A state that the row has no display for must throw, and not leave the row in the look of the
    // previous state.
    EXPECT_THROW(row.SetAvailability(static_cast<ECardState>(7)), std::exception);
}

TEST_F(CardViews, ThePlatformFollowsItsCoachAndAnUnlinkedOneShowsNoActivity) {
    auto root = Instantiate("CoachPlatform");
    CoachPlatformView view(root, application, *stage);
    CardEntity& card = Card();
    // Set before Link and checked without Execute, so Link itself has to apply the card's present
    // flags.
    card.isActive(true);
    view.Link(card, contexts.card());
    EXPECT_TRUE(view.particle.ActiveSelf());
    EXPECT_FALSE(view.animator->GetBool(CoachPlatformView::ReadyToActive));

    // Both flags change before one Execute, so the view goes from active to cooldown in a single
    // pass: particles off, icon in the cooldown colour.
    card.isActive(false);
    card.isCooldown(true);
    events.Execute();
    EXPECT_FALSE(view.particle.ActiveSelf());
    EXPECT_EQ(view.CoachIcon.TintColor, view.cooldownColor);

    // Neither active nor on cooldown means ready, which brings up the button and the animator
    // flag.
    card.isCooldown(false);
    events.Execute();
    EXPECT_TRUE(view.ActivationButtonObject().ActiveSelf());
    EXPECT_TRUE(view.animator->GetBool(CoachPlatformView::ReadyToActive));

    // The flag was true just before and no Execute follows, so Unlink has to reset the look on its
    // own.
    view.Unlink();
    EXPECT_FALSE(view.animator->GetBool(CoachPlatformView::ReadyToActive));
    EXPECT_FALSE(view.particle.ActiveSelf());
    EXPECT_EQ(view.CoachIcon.TintColor, view.defaultColor);
}

}  // namespace
}  // namespace tindrel
