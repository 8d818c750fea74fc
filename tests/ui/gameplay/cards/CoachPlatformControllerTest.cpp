/*
 * Drives the coach platform's controller over its real screen, with a recording card service, a
 * scripted tutorial and content read from inline JSON. The tests invoke the view's buttons and
 * read the outcome from what the fixture recorded: windows opened, notices sent, coaches activated
 * or unselected. They cover a tap before and after coaches unlock, the steps of the Coach tutorial
 * that let a tap through, and the way a linked card's flags and timer appear on the platform. Make
 * can swap in a new view and controller during a test, while the bus and the records stay.
 */
#include "ui/gameplay/cards/CoachPlatformController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Card/CardEntity.h"
#include "ecs/generated/Contexts.h"
#include "ecs/services/ICardService.h"
#include "foundation/content/cards/CardStyleDatabase.h"
#include "foundation/content/economy/GameContentDatabase.h"
#include "foundation/content/settings/IconsDatabase.h"
#include "foundation/interfaces/ITutorialInfoManager.h"
#include "foundation/settings/GameContentVo.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalTutorialStart.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Application.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/gameplay/cards/CoachPlatformView.h"
#include "ui/gameplay/track/SceneComponents.h"

namespace tindrel {
namespace {

// Records only unselecting and activating; the other calls are dropped, so a test sees nothing of
// them.
class RecordingCards final : public ICardService {
public:
    void ShowCardDetails(int32_t) override {}
    void LevelUpCard(int32_t) override {}
    void SelectCoach(int32_t) override {}
    void UnselectCoach() override { ++unselects; }
    void ActivateCoach(int32_t id) override { activated.push_back(id); }
    void AddCardExperience(int32_t, int32_t) override {}
    int unselects = 0;
    std::vector<int32_t> activated;
};

// Answers with whatever current holds at the moment of the call, so a test can move to another
// step between two taps without firing a signal. Left empty, it means that no tutorial runs.
class ScriptedTutorial final : public ITutorialInfoManager {
public:
    std::optional<CurrentTutorialInfoVo> CurrentTutorial() const override { return current; }
    std::optional<CurrentTutorialInfoVo> current;
};

// The platform over its screen, with one coach style, a content table that
// may or may not list coaches, and the signals it fires recorded.
struct Platform : ::testing::Test {
    // The signals are declared before anything subscribes to them, and Make comes last, so the
    // recorders already listen when the controller starts.
    Platform() {
        bus->DeclareSignal<SignalWindowOpen>();
        bus->DeclareSignal<SignalGameplayNotification>();
        bus->DeclareSignal<SignalTutorialStart>();
        openings = bus->Subscribe<SignalWindowOpen>([this](const SignalWindowOpen& s) { opened.push_back(s.WindowType); });
        notifications = bus->Subscribe<SignalGameplayNotification>([this](const SignalGameplayNotification& s) {
            // A notice is kept as its message, a space and its first argument. The at(0) throws
            // for a notice without arguments, so each one sent in these tests must carry at least
            // one.
            notices.push_back(s.Message + " " + s.Arguments.at(0).ToString());
        });
        Make(true);
    }

    // Builds a fresh view and controller. The earlier unlocks do not carry over, but opened and
    // notices keep their entries, so a test that calls this again clears what it wants to compare.
    void Make(bool tableHasCoach) {
        // There is no controller yet on the call from the constructor. Later the old one is
        // disposed first, so that two controllers do not answer the same bus.
        if (controller) controller->Dispose();
        auto root = stage->Screens().Instantiate("CoachPlatform", canvas.get());
        view = std::make_shared<CoachPlatformView>(root, application, *stage);
        // The entry supplies the level 4 that ends the notice; with an empty list the controller
        // has no level to tell.
        const std::string contents = tableHasCoach ? R"({"_contents": [{"Key": 19, "UnitLevel": 4, "ProfileLevel": 4}]})"
                                                   : R"({"_contents": []})";
        // The names form a chain: card id 1 finds the style with Id 1, its PlatformImage
        // platform_1 finds the icon of that name, and the view shows its sprite p1. CoachOutline
        // gives the sprite outline, shown when no coach is on the platform.
        controller = std::make_shared<CoachPlatformController>(
            view, cards, tutorial,
            IconsDatabase::ReadJson(R"({"Sprites": [{"Name": "platform_1", "Sprite": "p1"},
                                                    {"Name": "skill_1", "Sprite": "s1"},
                                                    {"Name": "CoachOutline", "Sprite": "outline"}]})"),
            CardStyleDatabase::ReadJson(R"({"cardStyleVos": [{"Id": 1, "Image": "card_1", "PlatformImage": "platform_1",
                                             "SkillStyle": {"Image": "skill_1"}}]})"),
            GameContentDatabase::ReadJson(contents), bus);
        controller->Initialize();
    }

    ~Platform() override { controller->Dispose(); }

    // Calls the controller's handler directly, as the fixture's bus does not declare
    // SignalContentUnlocked.
    void Unlock(GameContentType key) {
        GameContentVo content;
        content.Key = key;
        controller->ContentUnlock(SignalContentUnlocked(content));
    }

    // Id 1 has to match the only style in the JSON, or the platform would have no picture to look
    // up.
    CardEntity& Coach() {
        CardEntity* card = contexts.card().CreateEntity();
        card->AddId(1);
        return *card;
    }

    std::shared_ptr<UiStage> stage =
        std::make_shared<UiStage>(std::filesystem::path(TINDREL_SOURCE_DIR) / "content", nullptr);
    std::shared_ptr<ui::Node> canvas = stage->AddCanvas("World", 0);
    std::shared_ptr<engine::Application> application = std::make_shared<engine::Application>();
    std::shared_ptr<di::SignalBus> bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<RecordingCards> cards = std::make_shared<RecordingCards>();
    std::shared_ptr<ScriptedTutorial> tutorial = std::make_shared<ScriptedTutorial>();
    Contexts contexts;
    std::shared_ptr<CoachPlatformView> view;
    std::shared_ptr<CoachPlatformController> controller;
    std::vector<std::string> opened;
    std::vector<std::string> notices;
    rx::Disposable openings;
    rx::Disposable notifications;
};

TEST_F(Platform, ATapTellsTheUnlockLevelUntilCoachesUnlockAndThenOpensTheSelection) {
    // CoachIntro makes the platform visible but does not unlock the selection, so the tap still
    // ends in a notice.
    Unlock(GameContentType::CoachIntro);
    EXPECT_TRUE(view->Root().ActiveSelf());
    view->OutlineButton.Invoke();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(notices, std::vector<std::string>{"Ui.GameplayNotifications.UnlockedOn.Profile 4"});

    Unlock(GameContentType::Coach);
    view->OutlineButton.Invoke();
    EXPECT_EQ(opened, std::vector<std::string>{"CoachSelectionWindow"});

    Make(/*tableHasCoach=*/false);
    notices.clear();
    view->OutlineButton.Invoke();
    EXPECT_TRUE(notices.empty()) << "a table without coaches says nothing";
}

TEST_F(Platform, TheCoachTutorialLetsOnlyItsStepsTapThroughAndEmptiesThePlatformOnce) {
    Unlock(GameContentType::Coach);
    // Coaches are unlocked here, so it is the tutorial step alone that stops the first tap.
    // OpenCoachSelection is the step that lets the second one through.
    tutorial->current = CurrentTutorialInfoVo("Coach", "Intro");
    view->OutlineButton.Invoke();
    EXPECT_TRUE(opened.empty());
    tutorial->current = CurrentTutorialInfoVo("Coach", "OpenCoachSelection");
    view->OutlineButton.Invoke();
    EXPECT_EQ(opened.size(), 1u);

    CardEntity& coach = Coach();
    // A coach must be on the platform first, so that the start of the tutorial has something to
    // take off: the service is told once, the view is unlinked and the outline comes back.
    controller->LinkView(coach, contexts.card());
    bus->Fire(SignalTutorialStart("Coach"));
    EXPECT_EQ(cards->unselects, 1);
    EXPECT_FALSE(view->IsLinked());
    EXPECT_EQ(view->CoachIcon.Sprite, "outline");
    bus->Fire(SignalTutorialStart("Coach"));
    EXPECT_EQ(cards->unselects, 1) << "once per scene";
}

TEST_F(Platform, ABusyCoachShowsItsTimeAndTheCoachTutorialFreesIt) {
    CardEntity& coach = Coach();
    coach.isActive(true);
    coach.AddTimer(5000);
    // The clock shows the time left and not the timer's 5000: 65 s is one minute and five seconds,
    // 00:01:05.
    coach.AddTimerTimeLeft(65);
    controller->LinkView(coach, contexts.card());
    EXPECT_FALSE(view->ActivationButtonObject().ActiveSelf());
    EXPECT_TRUE(view->Timer.Enabled());
    EXPECT_EQ(view->Timer.Value, "00:01:05");
    EXPECT_EQ(view->CoachIcon.Sprite, "p1");
    EXPECT_EQ(coach.timer()->Seconds, 5000) << "outside the tutorial the timer runs on";

    // The tutorial is looked at when a card is linked, so the same coach is unlinked and linked
    // again under the SelectCoach step. That link changes the card itself: the timer drops from
    // 5000 to 1, and active gives way to cooldown.
    controller->UnlinkView();
    tutorial->current = CurrentTutorialInfoVo("Coach", "SelectCoach");
    controller->LinkView(coach, contexts.card());
    EXPECT_EQ(coach.timer()->Seconds, 1) << "ends at the next tick";
    EXPECT_TRUE(coach.isCooldown());
    EXPECT_FALSE(coach.isActive());

    // The id passed to the service is that of the linked card.
    view->ActivationButton.Invoke();
    EXPECT_EQ(cards->activated, std::vector<int32_t>{1});
}

}  // namespace
}  // namespace tindrel
