/*
 * Starts a new player's game on a small two-step tutorial table and plays it by clicks and one
 * drag, checking after the actions which step runs, which hangars hold a unit and what has been
 * saved. The fixture enters the game, resolves the services the test reads and records drag
 * signals as text. The order of actions is fixed: the merge step starts only after two buys, and
 * the save appears only after the merge.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "foundation/content/settings/UnitBuyTutorialSettings.h"
#include "foundation/content/tutorial/TutorialBase.h"
#include "foundation/content/tutorial/TutorialFingersDb.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/ITutorialController.h"
#include "foundation/interfaces/ITutorialInfoManager.h"
#include "foundation/items/Hangar.h"
#include "foundation/persistence/TutorialSaveVo.h"
#include "foundation/items/Unit.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalTutorialDrag.h"
#include "foundation/signals/SignalTutorialSelect.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/di/Container.h"
#include "platform/json/JsonRecord.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/windows/WindowController.h"

namespace tindrel::testing {
namespace {

// A first tutorial of two fast buys and a merge of the two cats bought.
constexpr const char* Tutorials = R"({"Tutorials": [{"Name": "Intro", "Steps": [
  {"Name": "Buy", "ElementHighlight": "GameplayHudFastBuy", "Filter": ["GameplayHudFastBuy"],
   "Event": {"Key": "game.buyunit", "Count": 2}},
  {"Window": "GameplayHud", "Name": "MergeUnit", "Filter": ["", ""], "Event": {"Key": "game.mergeunit", "Count": 1}}]}]})";

class NewPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        game = rig.EnterGame();
        // A fatal failure here leaves SetUp and skips the test body, so a null game is not
        // dereferenced.
        ASSERT_TRUE(game);
        profile = game->Resolve<PlayerProfile>();
        steps = game->Resolve<ITutorialInfoManager>();
        // The unit-shop offer after some fast buys is another tutorial's business.
        game->Resolve<UnitBuyTutorialSettings>()->AppearanceCount = 0;
        // A large fixed balance keeps the two buys independent of what a new player starts with.
        // The string form avoids relying on the width of long.
        game->Resolve<ICurrenciesService>()->SetCurrency(ECurrencyType::Soft, mpz_class("1000000000000"));
        // Subscribed before the first frame so that no later drag signal is missed. A state other
        // than Highlight is recorded as "off".
        subscriptions += game->Bus().Subscribe<SignalTutorialDrag>([this](const SignalTutorialDrag& s) {
            drags.push_back((s.State == ElementState::Highlight ? "on " : "off ") + s.Start + ">" + s.End);
        });
        rig.Frame();
    }

    std::string Step() const {
        const auto current = steps->CurrentTutorial();
        return current ? current->Tutorial + "." + current->Step : "none";
    }
    std::string TopWindow() { return game->Resolve<WindowController>()->Stack().back()->Name(); }
    // Zero-based slots in board order, not order of purchase; units in the first and fourth
    // hangars give {0, 3}.
    std::vector<int> HangarsWithUnits() const {
        std::vector<int> slots;
        for (size_t i = 0; i < profile->Hangars.size(); ++i) {
            const auto& item = profile->Hangars[i]->GetItem();
            if (item && item->Type() == ItemType::Unit) slots.push_back(static_cast<int>(i));
        }
        return slots;
    }

    StartupRig rig{RigTutorial::NewPlayer, {Installer([](di::Container& scene) {
                       scene.Rebind<TutorialBase>().FromInstance(TutorialBase::ReadJson(Tutorials));
                       scene.Rebind<TutorialFingersDb>().FromInstance(TutorialFingersDb::ReadJson(R"({"Fingers": []})"));
                   })}};
    di::Container* game = nullptr;
    std::shared_ptr<PlayerProfile> profile;
    std::shared_ptr<ITutorialInfoManager> steps;
    std::vector<std::string> drags;
    // Declared after the rig and drags, so it is destroyed before them; its handler writes to
    // drags.
    rx::CompositeDisposable subscriptions;
};

TEST_F(NewPlayer, TheFirstTutorialTakesOnlyItsElementsAndIsSavedWhenItsMergeIsDone) {
    auto tutorial = game->Resolve<ITutorialController>();
    EXPECT_FALSE(tutorial->IsTutorialComplete());
    ASSERT_EQ(Step(), "Intro.Buy");
    ASSERT_TRUE(HangarsWithUnits().empty()) << "a new player's board is empty";

    // The shop button is there, but the step lets only the fast buy take a tap.
    GameContentVo shop;
    shop.Key = GameContentType::Shop;
    game->Bus().Fire(SignalContentUnlocked(shop));
    rig.Frame();
    // A true result means only that the button was found on screen; the window check below shows
    // whether the tap got through.
    ASSERT_TRUE(rig.Click("GameplayHudShop"));
    rig.Frame();
    EXPECT_EQ(TopWindow(), "GameplayHud") << "a tap outside the filter reaches nothing";

    ASSERT_TRUE(rig.Click("GameplayHudFastBuy"));
    rig.Frame();
    EXPECT_EQ(HangarsWithUnits().size(), 1u);
    // The step's event has a count of 2, so one buy leaves it running and the second ends it.
    EXPECT_EQ(Step(), "Intro.Buy");
    ASSERT_TRUE(rig.Click("GameplayHudFastBuy"));
    rig.Frame();
    const std::vector<int> bought = HangarsWithUnits();
    // Fatal because both entries are indexed below.
    ASSERT_EQ(bought.size(), 2u);

    // The merge step points from the first cat bought to the second.
    ASSERT_EQ(Step(), "Intro.MergeUnit");
    // Element names count from one: slots 0 and 1 become DragHangar1 and DragHangar2.
    const std::string first = "DragHangar" + std::to_string(bought[0] + 1);
    const std::string second = "DragHangar" + std::to_string(bought[1] + 1);
    // Comparing the whole list also proves that the buy step sent no drag signal and that the
    // highlight is not yet off.
    EXPECT_EQ(drags, std::vector<std::string>{"on " + first + ">" + second});
    EXPECT_TRUE(rig.Api->SavedTutorials.empty());

    ASSERT_TRUE(rig.Drag(first, second));
    EXPECT_EQ(HangarsWithUnits().size(), 1u) << "the two cats merged";
    EXPECT_EQ(Step(), "none");
    // Must stop here if empty, since front() needs an element.
    ASSERT_FALSE(rig.Api->SavedTutorials.empty());
    EXPECT_EQ(rig.Api->SavedTutorials.front(), json::Parse(R"({"Name":["Intro"]})"));
    const auto stored = game->Resolve<IDataService>()->GetObject<TutorialSaveVo>(StoredKeys::CompletedTutorials);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Name.front(), "Intro") << "the phone keeps the list too";
    // The chain's later tutorials are not in this table: each counts as done, so
    // the game is not held back for good once the player is back on the board
    // (the merged cat's level is presented first).
    EXPECT_TRUE(rig.Until([&] {
        // The panel may show up some frames later, so each poll looks for it again; only
        // completion ends the wait successfully.
        if (rig.Element("UnlockedClose")) rig.Click("UnlockedClose");
        return tutorial->IsTutorialComplete();
    }));
}

}  // namespace
}  // namespace tindrel::testing
