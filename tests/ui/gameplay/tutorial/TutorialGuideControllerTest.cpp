/*
 * Opens the tutorial's message window for a given step and checks the text it shows, how it copes
 * with a missing text and what its close button fires. The controller takes the current step from
 * the tutorial info, looks up its text under "tutorial.step" and puts it into the view. The
 * fixture replaces the info and the localization with small tables, while the screen comes from
 * the stage.
 */
#include "ui/gameplay/tutorial/TutorialGuideController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "foundation/content/economy/GameContentDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/ITutorialInfoManager.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/UiStates.h"

namespace tindrel {
namespace {

class ScriptedTutorialInfo final : public ITutorialInfoManager {
public:
    std::optional<CurrentTutorialInfoVo> CurrentTutorial() const override { return Current; }
    std::optional<CurrentTutorialInfoVo> Current;
};

// A table of texts; a missing key fails as the provider's Find does.
class TableLocalization final : public ILocalizationProvider {
public:
    std::string Find(std::string_view domainKey) override {
        const auto it = Texts.find(std::string(domainKey));
        // The exception carries the missing key, and the controller has to catch it: the test of a
        // step without text expects no throw and finds the key in the log.
        if (it == Texts.end()) throw std::out_of_range("[Localization] Can't get translate \"" + std::string(domainKey) + "\"");
        return it->second;
    }
    std::string Find(std::string_view domain, std::string_view key) override {
        return Find(std::string(domain) + "." + std::string(key));
    }
    // Finds nothing for any key, so the expected texts can only come from the Find that throws.
    bool TryFind(std::string_view, std::string&) override { return false; }
    std::map<std::string, std::string> Texts{{"WithdrawalIntro.Intro", "Withdraw from level {0} on"},
                                             {"Merge.Drag", "Drag a cat onto its twin"}};
};

struct TutorialMessage : ::testing::Test {
    TutorialMessage() {
        bus->DeclareSignal<SignalWindowBack>();
        auto canvas = stage->AddCanvas("Canvas", 0);
        view = std::make_shared<TutorialGitView>(stage->Screens().Instantiate("TutorialGit", canvas.get()));
        // Hidden before the controller takes over, so that a view found shown later was shown by
        // opening it.
        view->Hide();
        // The key and the two levels all differ, so the 7 expected in the withdrawal text can come
        // only from UnitLevel.
        controller = std::make_shared<TutorialGuideController>(
            view, bus, info, std::make_shared<TableLocalization>(),
            GameContentDatabase::ReadJson(R"({"_contents": [{"Key": 4, "UnitLevel": 7, "ProfileLevel": 3}]})"));
        controller->Initialize();
    }

    void Open() { controller->SetState(UiControllerState{true, true, 0}); }

    std::shared_ptr<UiStage> stage =
        std::make_shared<UiStage>(std::filesystem::path(TINDREL_SOURCE_DIR) / "content", nullptr);
    std::shared_ptr<di::SignalBus> bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<ScriptedTutorialInfo> info = std::make_shared<ScriptedTutorialInfo>();
    std::shared_ptr<TutorialGitView> view;
    std::shared_ptr<TutorialGuideController> controller;
};

TEST_F(TutorialMessage, ShowsTheStepsTextAndTheWithdrawalUnitLevelInTheWithdrawalIntro) {
    struct Case {
        const char* Tutorial;
        const char* Step;
        const char* Text;
    };
    // The first text has a {0} to fill with the unit level and becomes "Withdraw from level 7 on".
    // The second has none and must come through unchanged.
    for (const Case& c : {Case{"WithdrawalIntro", "Intro", "Withdraw from level 7 on"},
                          Case{"Merge", "Drag", "Drag a cat onto its twin"}}) {
        info->Current = CurrentTutorialInfoVo(c.Tutorial, c.Step);
        Open();
        EXPECT_TRUE(view->IsShown());
        EXPECT_EQ(view->Message->Text(), c.Text);
        // Closes the window again, so that the next case goes through a full opening with its own
        // step.
        controller->Back();
    }
}

TEST_F(TutorialMessage, AStepWithoutItsTextIsLoggedAndShowsNone) {
    // A step with a text is shown first. The message then holds old words, and the failed lookup
    // has to clear them and not just leave the label alone.
    info->Current = CurrentTutorialInfoVo("Merge", "Drag");
    Open();
    controller->Back();
    info->Current = CurrentTutorialInfoVo("Merge", "NoText");
    core::LogCapture log;
    EXPECT_NO_THROW(Open());
    EXPECT_TRUE(view->IsShown());
    EXPECT_EQ(view->Message->Text(), "");
    EXPECT_TRUE(log.Contains("Merge.NoText"));
}

TEST_F(TutorialMessage, CloseGoesBack) {
    int backs = 0;
    auto subscription = bus->Subscribe<SignalWindowBack>([&] { ++backs; });
    Open();
    view->Close.Click();
    EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace tindrel
