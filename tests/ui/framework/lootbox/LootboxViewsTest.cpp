/*
 * Covers the views of a lootbox opening: the jackpot reels, the animated panels, the chest and the
 * pooled items of the summary. Screens come from the game's own JSON, read from the source tree
 * and written into a test rig, in one test with an animator state cut out, while the reels are
 * built node by node. The views are then driven directly, by setting a score, spawning from the
 * pool or playing animator states, and their nodes and texts are read back. The opening's animator
 * is played by hand, so the order of Play and Update calls stands in for the running sequence.
 */
#include "ui/framework/lootbox/LootboxOpenViews.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/records/Sprite.h"
#include "platform/core/Log.h"
#include "platform/engine/EngineTime.h"
#include "platform/ui/anim/Animator.h"
#include "platform/ui/anim/ParticleSystem.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/screens/ViewBinder.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"
#include "tests/support/ui/StageRig.h"
#include "ui/framework/elements/JackpotSpinElement.h"
#include "ui/framework/elements/JackpotSpinRunner.h"
#include "ui/framework/lootbox/CardItemLootboxFxPool.h"
#include "ui/framework/lootbox/CardItemLootboxView.h"
#include "ui/framework/lootbox/ChestViews.h"
#include "ui/framework/lootbox/LootboxOpenAnimations.h"
#include "ui/framework/screens/ScoreCounterRunner.h"
#include "ui/framework/windows/LocalizedText.h"

namespace tindrel {
namespace {

// A file that cannot be opened gives an empty string here and no error; the parse in
// WriteScreenWithout then throws on it.
std::string GameScreen(const std::string& screen) {
    std::ifstream in(std::filesystem::path(TINDREL_SOURCE_DIR) / "content" / "screens" / (screen + ".json"),
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void CopyGameScreen(testing::StageRig& rig, const std::string& screen) {
    rig.Content.WriteScreen(screen, GameScreen(screen));
}

// The game's screen whose root animator lacks one state, every transition to
// or from it and its default mark, so the asset itself stays whole.
void WriteScreenWithout(testing::StageRig& rig, const std::string& screen, const std::string& state) {
    // The ordered variant keeps the keys in the order of the file, so apart from whitespace the
    // copy differs from the game's screen by the removed entries alone.
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(GameScreen(screen));
    nlohmann::ordered_json& animator = document.at("root").at("animator");
    auto drop = [](nlohmann::ordered_json& list, auto&& names) {
        nlohmann::ordered_json kept = nlohmann::ordered_json::array();
        for (auto& entry : list) {
            if (!names(entry)) kept.push_back(entry);
        }
        list = kept;
    };
    drop(animator["states"], [&state](const nlohmann::ordered_json& entry) { return entry["name"] == state; });
    drop(animator["transitions"], [&state](const nlohmann::ordered_json& entry) {
        // An end that the entry does not give reads as an empty string, which equals none of the
        // state names passed in, so a transition is not dropped on its account.
        return entry.value("from", "") == state || entry.value("to", "") == state;
    });
    if (animator.value("default", "") == state) animator.erase("default");
    rig.Content.WriteScreen(screen, document.dump());
}

// A jackpot counter of `count` reels laid out as the screen lays them.
struct Reels {
    // The view binds this tree in its constructor, so the nodes must stand before it is made: each
    // reel has a Leaving and an Arriving text under Content, and its ScrollRect points at that
    // Content.
    explicit Reels(int count) {
        ui::Node& row = root->AddChild("Jackpot").AddChild("Reels");
        for (int i = 0; i < count; ++i) {
            ui::Node& reel = row.AddChild("Reel" + std::to_string(i));
            ui::Node& content = reel.AddChild("Content");
            content.AddChild("Leaving").AddComponent<ui::Text>();
            content.AddChild("Arriving").AddComponent<ui::Text>();
            reel.AddComponent<ui::ScrollRect>().Content = content.shared_from_this();
        }
        view = std::make_unique<LootboxJackpotView>(ui::ViewBinder(*root, "Jackpot"), runner);
    }
    // The list runs from the units up: 1,234,567 on seven reels gives 7, 6, 5, 4, 3, 2, 1, and 5
    // on three reels gives 5, 0, 0.
    std::vector<int> Stops() const {
        std::vector<int> stops;
        for (const JackpotSpinElement* reel : view->SpinElements()) stops.push_back(reel->stopNumber);
        return stops;
    }

    std::shared_ptr<ui::Node> root = ui::Node::Create("Screen");
    JackpotSpinRunner runner{std::make_shared<engine::EngineTime>()};
    // Declared last and so destroyed first, while the runner and the nodes the view was given
    // still exist.
    std::unique_ptr<LootboxJackpotView> view;
};

TEST(LootboxJackpotView, EachReelStopsOnItsDigitFromTheUnitsUpAndTooMuchShowsAllNines) {
    struct Case {
        int reels;
        uint64_t score;
        std::vector<int> stops;
        bool logged;
    };
    // Seven reels can show up to 9,999,999; 12,345,678 has an eighth digit, so they show nines and
    // the excess is logged. Twenty reels hold the largest 64-bit value,
    // 18,446,744,073,709,551,615, whose digits are read backwards here; a limit worked out as ten
    // to the power of the reel count would overflow 64 bits in that row.
    const std::vector<Case> cases = {
        {7, 1'234'567, {7, 6, 5, 4, 3, 2, 1}, false},
        {7, 0, {0, 0, 0, 0, 0, 0, 0}, false},
        {7, 9'999'999, {9, 9, 9, 9, 9, 9, 9}, false},
        {7, 12'345'678, {9, 9, 9, 9, 9, 9, 9}, true},
        {3, 5, {5, 0, 0}, false},
        {3, 1'000, {9, 9, 9}, true},
        {1, 7, {7}, false},
        {20, std::numeric_limits<uint64_t>::max(), {5, 1, 6, 1, 5, 5, 9, 0, 7, 3, 7, 0, 4, 4, 7, 6, 4, 4, 8, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reels) + " reels, " + std::to_string(c.score));
        Reels reels(c.reels);
        core::LogCapture log;
        reels.view->SetScore(c.score);
        EXPECT_EQ(reels.Stops(), c.stops);
        EXPECT_EQ(log.Contains("is more than"), c.logged);
    }
}

// The Reels node is there but empty, so what has to throw is the lack of reels and not a missing
// path. Without the refusal a score would have no digits to go to.
TEST(LootboxJackpotView, ACounterWithoutReelsIsABrokenScreen) {
    auto root = ui::Node::Create("Screen");
    root->AddChild("Jackpot").AddChild("Reels");
    JackpotSpinRunner runner{std::make_shared<engine::EngineTime>()};
    EXPECT_ANY_THROW(LootboxJackpotView(ui::ViewBinder(*root, "Jackpot"), runner));
}

// Each step of an opening waits for the animator to leave its state, so an
// asset without one of them is refused when the view binds it, naming it.
TEST(LootboxAnimators, AnAssetWithoutAStateAStepWaitsOnIsRefusedWhenBound) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"AnimationLootboxOpen", std::string(LootboxOpenAnimations::LootboxDrop)},
        {"AnimationLootboxOpen", std::string(LootboxOpenAnimations::JackpotAppearance)},
        {"AnimationLootboxOpen", std::string(LootboxOpenAnimations::AllRewardsAppearance)},
        {"ChestOpen", ChestOpenView::StartClip},
        {"ChestOpen", ChestOpenView::FinishClip},
    };
    for (const auto& [screen, state] : cases) {
        testing::StageRig rig;
        WriteScreenWithout(rig, screen, state);
        auto time = std::make_shared<engine::EngineTime>();
        // Instantiated outside the try block: an error while building the nodes fails the test
        // instead of passing for the refusal, which has to come from the view's constructor.
        auto node = rig.Stage->Screens().Instantiate(screen, &rig.Canvases->Canvas(0));
        try {
            if (screen == "ChestOpen") {
                ChestOpenView view(node);
            } else {
                AnimationLootboxOpenView view(node, rig.Stage, std::make_shared<JackpotSpinRunner>(time),
                                              std::make_shared<ScoreCounterRunner>(time));
            }
            ADD_FAILURE() << screen << " without " << state << " was bound";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find("\"" + state + "\""), std::string::npos) << error.what();
        }
    }
}

// The summary's items over their screen, from a pool of two.
struct SummaryItems : ::testing::Test {
    SummaryItems() {
        CopyGameScreen(rig, CardItemLootboxView::ScreenName);
        // The factory captures the fixture and parents a new item, inactive, under Holder; Spawn
        // later moves it to the summary. The pool is declared last, so it goes before the nodes
        // and the counter its factory refers to.
        pool = std::make_unique<CardItemLootboxFxPool>(
            [this] {
                ++made;
                auto node = rig.Stage->Screens().Instantiate(CardItemLootboxView::ScreenName, holder.get());
                node->SetActive(false);
                return std::make_shared<CardItemLootboxView>(
                    node, std::make_shared<ui::ParticleSystem>(ui::ParticleSettings{}));
            },
            2);
    }

    testing::StageRig rig;
    std::shared_ptr<ui::Node> holder = ui::Node::Create("Holder");
    std::shared_ptr<ui::Node> summary = ui::Node::Create("Summary");
    int made = 0;
    std::unique_ptr<CardItemLootboxFxPool> pool;
};

TEST_F(SummaryItems, ASpawnedItemIsActiveButTakesItsPlayScaleOnlyWhenPlayed) {
    CardItemLootboxView& item = pool->Spawn(*summary);
    EXPECT_EQ(item.Node().Parent(), summary.get());
    EXPECT_TRUE(item.Node().ActiveSelf());
    // SetPlayScale stores the factor and Play applies it, so the item sits at its scale of 1 while
    // it waits for its turn.
    item.SetPlayScale(1.5f);
    EXPECT_FLOAT_EQ(item.Node().Transform().LocalScale.x, 1.0f);
    item.Play();
    EXPECT_FLOAT_EQ(item.Node().Transform().LocalScale.x, 1.5f);
    EXPECT_FLOAT_EQ(item.Node().Transform().LocalScale.z, 1.5f);
}

TEST_F(SummaryItems, ADespawnedItemIsInvisibleAndStoppedAndIsReusedUnseen) {
    CardItemLootboxView& item = pool->Spawn(*summary);
    item.SetAlpha(1.0f);
    item.Despawn();
    EXPECT_FLOAT_EQ(item.Alpha(), 0.0f);
    EXPECT_FALSE(item.Node().ActiveSelf());
    EXPECT_EQ(pool->NumActive(), 0u);

    // The item just returned goes behind the other free one: this first spawn takes the other, and
    // the second gives back the item despawned above. Handing out the latest return first would
    // swap the two and fail the identity check.
    pool->Spawn(*summary);
    CardItemLootboxView& again = pool->Spawn(*summary);
    EXPECT_EQ(made, 2) << "the pool reuses its items";
    EXPECT_EQ(&again, &item);
    EXPECT_FLOAT_EQ(again.Alpha(), 0.0f) << "unseen until the summary fades it in";
    again.Despawn();
    // The second return must throw, since an item put back twice could be handed to two users at
    // once.
    EXPECT_THROW(pool->Despawn(again), std::exception) << "an item already back is refused";
}

TEST_F(SummaryItems, ItShowsItsAmountWithSeparatorsAndItsExperienceOrItsMaximumLevel) {
    CardItemLootboxView& item = pool->Spawn(*summary);
    item.SetData(1'234'567, Sprite("reward_science"));
    EXPECT_EQ(item.AmountText(), "1,234,567");
    EXPECT_EQ(item.RewardSprite(), "reward_science");

    item.SetStyle(ui::Color::White(), ui::Color::Black(), false);
    EXPECT_FALSE(item.ExperienceShown());
    item.SetStyle(ui::Color::White(), ui::Color::Black(), true);
    EXPECT_TRUE(item.ExperienceShown());

    item.SetExperience(40, 100, 0.4f);
    item.SetExperienceStyle(ui::Color::White(), false);
    EXPECT_EQ(item.ExperienceText(), "40/100");
    EXPECT_FLOAT_EQ(item.ExperienceFill(), 0.4f);
    EXPECT_FALSE(item.ArrowShown());
    item.SetExperienceStyle(ui::Color::White(), true);
    EXPECT_TRUE(item.ArrowShown());

    // The arrow was on just before, so this shows that the maximum level replaces the progress
    // text, fills the bar and takes the arrow away by itself.
    item.SetMaxLevel(ui::Color::White(), "Max level");
    EXPECT_EQ(item.ExperienceText(), "Max level");
    EXPECT_FLOAT_EQ(item.ExperienceFill(), 1.0f);
    EXPECT_FALSE(item.ArrowShown());
}

// The opening's screen, with its animator played by hand.
struct OpeningScreen : ::testing::Test {
    OpeningScreen() {
        CopyGameScreen(rig, "AnimationLootboxOpen");
        auto time = std::make_shared<engine::EngineTime>();
        view = std::make_shared<AnimationLootboxOpenView>(
            rig.Stage->Screens().Instantiate("AnimationLootboxOpen", &rig.Canvases->Canvas(0)), rig.Stage,
            std::make_shared<JackpotSpinRunner>(time), std::make_shared<ScoreCounterRunner>(time));
    }

    testing::StageRig rig;
    std::shared_ptr<AnimationLootboxOpenView> view;
};

TEST_F(OpeningScreen, ThePanelsComeAndGoWithTheirAnimatorStates) {
    using A = LootboxOpenAnimations;
    ui::Node& box = view->LootboxOpenView.Root;
    ui::Node& reward = view->LootboxRewardView.Root;
    ui::Node& jackpot = view->LootboxJackpotView.Root;
    ui::Node& summary = view->LootboxAllRewardsView.Root;
    EXPECT_FALSE(box.ActiveSelf() || reward.ActiveSelf() || jackpot.ActiveSelf() || summary.ActiveSelf());
    EXPECT_EQ(view->LootboxJackpotView.SpinElements().size(), 7u);

    // Play enters a state at once, and the panel appears without an Update; the box and the reward
    // go after Update has run their closing state through. One second is enough for both closing
    // states.
    view->Animator->Play(A::LootboxDrop);
    EXPECT_TRUE(box.ActiveSelf());
    view->Animator->Play(A::LootboxOpening);
    view->Animator->Update(1.0f);
    EXPECT_FALSE(box.ActiveSelf());
    view->Animator->Play(A::RewardAppearance);
    EXPECT_TRUE(reward.ActiveSelf());
    view->Animator->Play(A::RewardDisappeare);
    EXPECT_TRUE(reward.ActiveSelf()) << "it goes when its exit has played";
    view->Animator->Update(1.0f);
    EXPECT_FALSE(reward.ActiveSelf());
    view->Animator->Play(A::JackpotAppearance);
    EXPECT_TRUE(jackpot.ActiveSelf());
    view->Animator->Play(A::AllRewardsAppearance);
    EXPECT_TRUE(summary.ActiveSelf());

    // Hiding the window puts every panel away for the next opening.
    view->Show();
    view->Hide();
    EXPECT_FALSE(box.ActiveSelf() || reward.ActiveSelf() || jackpot.ActiveSelf() || summary.ActiveSelf());
}

TEST_F(OpeningScreen, TheRewardStyleShowsTheCardPartsOrTheCurrencyPart) {
    LootboxRewardView& panel = view->LootboxRewardView;
    // Both values run on one panel, so the second pass also shows that the currency part goes away
    // again when a card follows.
    for (bool isCard : {false, true}) {
        SCOPED_TRACE(isCard ? "card" : "currency");
        panel.SetRewardStyle(isCard);
        EXPECT_EQ(panel.CardInfoContainer.ActiveSelf(), isCard);
        EXPECT_EQ(panel.CardLevelContainer.ActiveSelf(), isCard);
        EXPECT_EQ(panel.SkillInfoContainer.ActiveSelf(), isCard);
        EXPECT_EQ(panel.CurrencyContainer.ActiveSelf(), !isCard);
    }
    // Plain digits here, unlike the summary's items, which show the same number as 1,234,567.
    panel.SetRewardAmount(1'234'567);
    EXPECT_EQ(panel.AmountText->Text(), "1234567");
}

}  // namespace
}  // namespace tindrel
