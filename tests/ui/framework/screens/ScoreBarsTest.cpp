/*
 * Checks the counting number and the three score bars that use it. A ScoreCounter is first stepped
 * by hand and then by its runner on the frame loop; after that ScoreScene installs the bars over
 * their real screens with scripted levels and recording doubles, and the tests act through
 * signals, taps, currency entities and steps of time. Time comes in two kinds there: FixedSteps
 * ticks the container, which moves the counters, while Frame moves the scheduler, tweens and
 * animations, on which the level text and the experience bar depend.
 */
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ecs/factories/ItemExtensions.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Item/Events/CurrencyAmountEventSystem.h"
#include "ecs/generated/Item/ItemContext.h"
#include "economy/levels/ILevelsManager.h"
#include "foundation/currency/ECurrencyType.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalDeclarations.h"
#include "foundation/signals/SignalExperienceFxFinish.h"
#include "foundation/signals/SignalInAppStoreScroll.h"
#include "foundation/signals/SignalSetNickName.h"
#include "foundation/signals/SignalStatusChange.h"
#include "foundation/signals/SignalTokenValidationSuccess.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineTime.h"
#include "platform/rx/Scheduler.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Text.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/economy/EconomyFakes.h"
#include "tests/support/ui/ManualApplication.h"
#include "tests/support/ui/StageRig.h"
#include "ui/framework/screens/AllCurrenciesScoreController.h"
#include "ui/framework/screens/ScoreBarsInstaller.h"
#include "ui/framework/screens/ScoreController.h"
#include "ui/framework/screens/ScoreCounter.h"
#include "ui/framework/screens/ScoreCounterRunner.h"
#include "ui/framework/screens/ScoreGameplayHudController.h"
#include "ui/framework/windows/UiBindExtensions.h"

namespace tindrel::testing {
namespace {

// ---- The counting number on its own -------------------------------------------------

struct CounterRig {
    std::shared_ptr<ui::Node> Node = ui::Node::Create("Amount");
    ui::Text& Text = Node->AddComponent<ui::Text>();
    ScoreCounter& Counter = Node->AddComponent<ScoreCounter>(Text);

    // Fixed steps of the frame's length until the text changes; the texts seen, in order.
    std::vector<std::string> Advances(int count) {
        std::vector<std::string> seen;
        // The limit of 1000 steps, 20 s at 0.02 s each, ends the loop when fewer texts appear than
        // asked for. The table of rises and falls asks for 100 and expects at most 11, so it also
        // sees that nothing changes after the target.
        for (int step = 0; step < 1000 && static_cast<int>(seen.size()) < count; ++step) {
            const std::string before = Text.Value;
            Counter.FixedUpdate(engine::EngineTime::FixedStep);
            if (Text.Value != before) seen.push_back(Text.Value);
        }
        return seen;
    }
};

TEST(ScoreCounterTest, SetValueShowsAtOnceAndSetScoreCountsInItsSteps) {
    struct Case {
        const char* Name;
        long From;
        long To;
        std::vector<std::string> Texts;
    };
    // A rise is cut into ten parts by whole-number division, with at least 1 per advance, and the
    // part stays the same to the end. From 0 to 1005 it is 100, so ten advances reach 1,000 and
    // the eleventh stops at 1,005; from 0 to 5 it would be 0, so it becomes 1. A fall is not
    // counted: 1000 to 995 takes one advance.
    const std::vector<Case> cases = {
        {"a rise in ten even steps", 0, 1000, {"100", "200", "300", "400", "500", "600", "700", "800", "900", "1,000"}},
        {"a fall jumps at the next advance", 1000, 995, {"995"}},
        {"a small rise goes by ones", 0, 5, {"1", "2", "3", "4", "5"}},
        {"an uneven rise stops at its target", 0, 1005, {"100", "200", "300", "400", "500", "600", "700", "800", "900", "1,000", "1,005"}},
    };
    for (const Case& c : cases) {
        CounterRig rig;
        rig.Counter.SetValue(c.From);
        EXPECT_EQ(rig.Counter.Displayed(), c.From) << c.Name;
        rig.Counter.SetScore(c.To);
        EXPECT_EQ(rig.Counter.Displayed(), c.From) << c.Name << ": SetScore does not move the shown value";
        EXPECT_EQ(rig.Advances(100), c.Texts) << c.Name;
        EXPECT_EQ(rig.Counter.Displayed(), c.To) << c.Name;
    }
}

TEST(ScoreCounterTest, TheFirstScoreCountsUpFromMinusOneAndLargeAmountsAreAbbreviated) {
    CounterRig rig;
    // With no SetValue before it the count starts at -1: the distance to 9 is 10, a tenth of that
    // is 1, and the first text is 0. Starting at 0 would give 1 here.
    rig.Counter.SetScore(9);
    EXPECT_EQ(rig.Advances(1), std::vector<std::string>{"0"}) << "-1 + 1";

    CounterRig big;
    big.Counter.SetValue(mpz_class("123456789012"));
    EXPECT_EQ(big.Text.Value, SIUtils::GetValueWithSuffix(mpz_class("123456789012")));
    // The millions are cut, not rounded: 123,456.789 would round up to 123,457.
    EXPECT_EQ(big.Text.Value, "123,456M");
}

TEST(ScoreCounterTest, AnAdvanceComesAtTheFirstStepPastTheFrequency) {
    CounterRig rig;
    rig.Counter.SetValue(0);
    rig.Counter.SetScore(1000);
    // 0.02 s steps and 0.03 s between advances: every second step.
    std::vector<int> advancedAt;
    // The interval passes 0.03 s at the second step, with 0.04 s, and starts again from zero.
    // Carrying the extra 0.01 s over would fit five advances into these eight steps, 0.16 s,
    // instead of four.
    for (int step = 1; step <= 8; ++step) {
        const std::string before = rig.Text.Value;
        rig.Counter.FixedUpdate(engine::EngineTime::FixedStep);
        if (rig.Text.Value != before) advancedAt.push_back(step);
    }
    EXPECT_EQ(advancedAt, (std::vector<int>{2, 4, 6, 8}));
}

TEST(ScoreCounterTest, SettingsThatWouldNeverStepOrDivideByZeroAreRefused) {
    core::LogCapture log;
    CounterRig rig;
    // Zero parts would divide by zero, and no elapsed time compares greater than a NaN interval,
    // so the counter would stand still. The valid 5 of the second call is refused along with its
    // NaN: had it been kept, the first text below would be 200 and not 100.
    rig.Counter.SetSettings(0.0f, 0);
    rig.Counter.SetSettings(std::numeric_limits<float>::quiet_NaN(), 5);
    EXPECT_EQ(log.Count(core::LogLevel::Warning), 2u);
    rig.Counter.SetValue(0);
    rig.Counter.SetScore(1000);
    EXPECT_EQ(rig.Advances(1), std::vector<std::string>{"100"}) << "the defaults stay";

    CounterRig quick;
    quick.Counter.SetSettings(0.0f, 2);
    quick.Counter.SetValue(0);
    quick.Counter.SetScore(10);
    quick.Counter.FixedUpdate(engine::EngineTime::FixedStep);
    EXPECT_EQ(quick.Text.Value, "5") << "a frequency of 0 advances at every step, in the parts given";
}

// The runner on the frame loop: frames of game time become fixed steps of
// 0.02 s, and the counter advances at every second one.
TEST(ScoreCounterTest, OnTheFrameLoopTheCounterAdvancesAtEverySecondFixedStep) {
    engine::Application application;
    di::Container& project = application.Project().Container();
    project.Bind<engine::ITime>().FromInstance(application.TimeHandle());
    project.Bind<ScoreCounterRunner>().AsSingle();
    application.Project().Run();
    CounterRig rig;
    project.Resolve<ScoreCounterRunner>()->Add(rig.Counter);
    rig.Counter.SetValue(0);
    rig.Counter.SetScore(1000);

    std::vector<std::string> texts;
    // At 1/60 s a frame the first leaves 0.0167 s, too little for a fixed step; the second brings
    // it to 0.0333 s, which gives one step with 0.0133 s left over.
    for (int frame = 0; frame < 6; ++frame) {
        application.Step(1.0f / 60.0f);
        texts.push_back(rig.Text.Value);
    }
    // One fixed step from the second frame on: advances in the third and the fifth.
    EXPECT_EQ(texts, (std::vector<std::string>{"0", "0", "100", "100", "200", "200"}));

    // A long frame runs its fixed steps one by one: five steps, going on from
    // the half-counted interval, give three advances.
    application.Step(0.1f);
    // The two stretches of 0.1 s make ten fixed steps since the start, and so five advances of
    // 100.
    EXPECT_EQ(rig.Text.Value, "500");

    // A node switched off holds its counter; the runner lets go of a destroyed one.
    rig.Node->SetActive(false);
    application.Step(0.1f);
    EXPECT_EQ(rig.Text.Value, "500");
    rig.Node->DestroyImmediate();
    application.Step(0.1f);
    EXPECT_EQ(project.Resolve<ScoreCounterRunner>()->Count(), 0u) << "held weakly";
}

// ---- The score bars in a scene --------------------------------------------------------

class ScriptedLevels final : public ILevelsManager {
public:
    int32_t CurrentLevel() const override { return 1; }
    void UpdateLevel(PlayerProfile&) override {}
    // Progress is handed over as it is, values outside 0 to 1 and NaN included, so limiting it is
    // left to the bar; Missing turns the read into the exception that the failing-handler test
    // needs.
    float GetLevelProgress() const override {
        if (Missing) throw std::out_of_range("[LevelsManager] There is no level row 7");
        return Progress;
    }
    float Progress = 0.25f;
    bool Missing = false;
};

std::string ReadScreen(const std::string& name) {
    std::ifstream in(std::filesystem::path(TINDREL_SOURCE_DIR) / "content" / "screens" / (name + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The three bars over their real screens in a scene container, started.
struct ScoreScene {
    // Screens, signals and bindings must stand before Start, because the bars take their first
    // values from them: nickname, level and level progress show up without any signal. Recording
    // begins after Start, so Lines holds what the test itself sets off.
    explicit ScoreScene(float levelProgress = 0.25f) {
        Levels->Progress = levelProgress;
        for (const char* screen : {"Score", "ScoreGameplayHud", "AllCurrenciesScore"}) {
            Rig.Content.WriteScreen(screen, ReadScreen(screen));
        }
        di::Container& scene = Rig.Container;
        DeclareProjectSignals(scene);
        DeclareGameSignals(scene);
        DeclareWindowSignals(scene);
        scene.Bind<engine::ITime>().FromInstance(Time);
        scene.Bind<engine::IApplication>().FromInstance(Application);
        scene.Bind<IAnalyticsWrapper>().FromInstance(Analytics);
        scene.Bind<PlayerProfile>().FromInstance(Profile);
        scene.Bind<ILevelsManager>().FromInstance(Levels);
        scene.Bind<rx::Scheduler>().FromInstance(Scheduler);
        Profile->Nick = "Tabby";
        Profile->Level = 3;
        InstallScoreBars(scene);
        scene.Start();
        Signals.Record<SignalInAppStoreScroll>("Scroll", [](const SignalInAppStoreScroll& s) {
            return std::to_string(static_cast<int>(s.Type));
        });
        Signals.Record<SignalWindowOpen>("Open", [](const SignalWindowOpen& s) { return s.WindowType; });
    }

    template <class TController>
    std::shared_ptr<TController> Shown() {
        auto controller = Rig.Container.Resolve<TController>();
        controller->SetState(UiControllerState{true, true, 0});
        return controller;
    }

    // A press and release at the centre of the node, as a player taps it.
    void Tap(const ui::Node& node) {
        // The tap goes to a screen point through the stage's events, not to the button itself, so
        // a node that is inactive or covered does not get it; show the bar before tapping.
        const ui::Vector2 centre = node.WorldRect().Center();
        Rig.Stage->Events().PointerDown(0, centre);
        Rig.Stage->Events().PointerUp(0, centre);
    }

    void FixedSteps(int count) {
        // Each tick is one fixed step for the counters, so two ticks make one advance at the
        // default settings.
        for (int i = 0; i < count; ++i) Rig.Container.FixedTick();
    }

    // A frame of the stage and scheduler: tweens, animations and value watchers.
    void Frame(float seconds) {
        Scheduler->Update(seconds, seconds);
        Rig.Stage->Tweens().Update(seconds, seconds);
        Rig.Stage->Animations().Update(seconds);
    }

    di::SignalBus& Bus() { return Rig.Container.Bus(); }

    StageRig Rig;
    std::shared_ptr<engine::EngineTime> Time = std::make_shared<engine::EngineTime>();
    std::shared_ptr<ManualApplication> Application = std::make_shared<ManualApplication>();
    std::shared_ptr<RecordingAnalytics> Analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<PlayerProfile> Profile = std::make_shared<PlayerProfile>();
    std::shared_ptr<ScriptedLevels> Levels = std::make_shared<ScriptedLevels>();
    std::shared_ptr<rx::Scheduler> Scheduler = std::make_shared<rx::Scheduler>();
    // Takes the bus from Rig, so Rig must be declared above it; it is also destroyed before Rig
    // is.
    RecordingSignalLog Signals{Rig.Container.Bus()};
};

const std::string& TextOf(CurrencyObserverView& view) {
    // Needs an observer that sits on a ui::Node carrying the Text itself, since the cast is
    // unchecked. The reference points into that component, so it follows later changes and must
    // not outlive it.
    return static_cast<ui::Node&>(view.sceneObject()).GetComponent<ui::Text>()->Value;
}

TEST(ScoreBarsTest, EachControllerGivesTheCurrencyViewsOfItsBar) {
    ScoreScene scene;
    auto& container = scene.Rig.Container;
    // The hard amount is on each of the three bars, the soft one on two and science on one. Their
    // sum, 6, is the number of counters the runner holds below.
    EXPECT_EQ(container.ResolveAll<ISoftCurrencyObserverController>().size(), 2u) << "score and all-currencies";
    EXPECT_EQ(container.ResolveAll<IHardCurrencyObserverController>().size(), 3u);
    EXPECT_EQ(container.ResolveAll<IScienceCurrencyObserverController>().size(), 1u);
    auto score = container.Resolve<ScoreController>();
    auto view = container.Resolve<ScoreView>();
    EXPECT_EQ(&score->GetSoftObserverView(), view->SoftCurrency.get());
    EXPECT_EQ(&score->GetHardObserverView(), view->HardCurrency.get());
    EXPECT_EQ(scene.Rig.Container.Resolve<ScoreCounterRunner>()->Count(), 6u) << "one counter per amount";
    EXPECT_FALSE(view->IsShown()) << "every view starts hidden";
    EXPECT_EQ(score->Order(), 1);
}

TEST(ScoreBarsTest, TheSoftCounterFollowsItsCurrencyEntityOnTheFixedSteps) {
    ScoreScene scene;
    scene.Shown<ScoreController>();
    Contexts world;
    ItemEntity& soft = *ItemExtensions::CreateCurrency(world.item(), ECurrencyType::Soft, mpz_class(1500));
    CurrencyAmountEventSystem events(world.item());
    events.Activate();
    CurrencyObserverView& view = scene.Rig.Container.Resolve<ScoreController>()->GetSoftObserverView();
    // Link hands over the present amount by itself, with no events.Execute() needed. The distance
    // from -1 is 1501, which gives the part of 150.
    view.Link(soft, world.item());

    // The amount when linked: counted up from -1 by 150 at every second step,
    // the last step cut at the amount.
    scene.FixedSteps(2);
    EXPECT_EQ(TextOf(view), "149");
    scene.FixedSteps(18);
    EXPECT_EQ(TextOf(view), "1,499");
    scene.FixedSteps(2);
    EXPECT_EQ(TextOf(view), "1,500");

    // Each change while linked: within its steps the text is the abbreviated amount.
    soft.ReplaceCurrencyAmount(mpz_class(2500));
    events.Execute();
    // The new distance is 1,000, so the part is 100; ten steps make five advances, from 1,500 to
    // 2,000.
    scene.FixedSteps(10);
    EXPECT_EQ(TextOf(view), "2,000") << "half way";
    scene.FixedSteps(10);
    EXPECT_EQ(TextOf(view), SIUtils::GetValueWithSuffix(mpz_class(2500)));

    // Unlinked, it stops hearing of the entity.
    view.Unlink();
    soft.ReplaceCurrencyAmount(mpz_class(9000));
    events.Execute();
    // 30 steps are 15 advances, more than the ten that would carry a linked view to 9,000, so the
    // unchanged text is not a matter of too little time.
    scene.FixedSteps(30);
    EXPECT_EQ(TextOf(view), "2,500");
}

TEST(ScoreBarsTest, AHiddenCounterWaitsAndResumesWhereItStopped) {
    ScoreScene scene;
    auto controller = scene.Shown<ScoreController>();
    AScoreCounter& counter = controller->GetHardObserverView().score;
    counter.SetValue(0);
    counter.SetScore(1000);
    scene.FixedSteps(4);
    EXPECT_EQ(counter.Displayed(), 200);
    controller->Back();
    // 40 steps would be 20 advances, enough to finish the count. After the bar returns, two steps
    // add one part of 100, so the hidden time is not caught up afterwards.
    scene.FixedSteps(40);
    EXPECT_EQ(counter.Displayed(), 200) << "hidden";
    controller->SetState(UiControllerState{true, true, 0});
    scene.FixedSteps(2);
    EXPECT_EQ(counter.Displayed(), 300);
}

TEST(ScoreBarsTest, BuyButtonsScrollTheShopCountTheClickAndOpenIt) {
    ScoreScene scene;
    auto score = scene.Shown<ScoreController>();
    auto scoreView = scene.Rig.Container.Resolve<ScoreView>();
    scene.Tap(scoreView->BuyHard.GetNode());

    EXPECT_FALSE(scoreView->BuyStatus.GetNode().ActiveSelf()) << "laid out hidden";
    scene.Bus().Fire(SignalTokenValidationSuccess());
    EXPECT_TRUE(scoreView->BuyStatus.GetNode().ActiveSelf());
    scene.Tap(scoreView->BuyStatus.GetNode());
    // One bar is taken back before the next is shown, as the taps go by screen position and bars
    // may share it.
    score->Back();

    auto all = scene.Shown<AllCurrenciesScoreController>();
    auto allView = scene.Rig.Container.Resolve<AllCurrenciesScoreView>();
    scene.Tap(allView->BuyHard.GetNode());
    scene.Tap(allView->BuyScience.GetNode());
    all->Back();

    scene.Shown<ScoreGameplayHudController>();
    scene.Tap(scene.Rig.Container.Resolve<ScoreGameplayHudView>()->Career.GetNode());

    // Each buy button sends its scroll before the window opens, so the two lines stand in that
    // order; the career button opens its window with no scroll. Clicks are kept in a separate
    // list, so the test does not fix their order against the signals.
    EXPECT_EQ(scene.Signals.Lines,
              (std::vector<std::string>{"Scroll(1)", "Open(InappWindow)", "Scroll(2)", "Open(InappWindow)", "Scroll(1)",
                                        "Open(InappWindow)", "Scroll(10)", "Open(InappWindow)", "Open(CareerWindow)"}));
    EXPECT_EQ(scene.Analytics->Events,
              (std::vector<std::string>{"Click.button place=inapp", "Click.button place=statusMembership",
                                        "Click.button place=inapp", "Click.button place=inapp",
                                        "Click.button place=career"}));
}

TEST(ScoreBarsTest, OnlyTheFirstTokenValidationShowsTheStatusButton) {
    ScoreScene scene;
    auto view = scene.Rig.Container.Resolve<ScoreView>();
    const size_t before = scene.Bus().SubscriptionCount();
    scene.Bus().Fire(SignalTokenValidationSuccess());
    EXPECT_TRUE(view->BuyStatus.GetNode().ActiveSelf());
    // Counted as soon as Fire returns, so both handlers must have dropped their subscription by
    // the end of the delivery.
    EXPECT_EQ(scene.Bus().SubscriptionCount(), before - 2) << "the score and HUD bars let go of the signal";
    // Switched off by hand, so that a handler still listening would show itself by switching it on
    // again.
    view->BuyStatus.GetNode().SetActive(false);
    scene.Bus().Fire(SignalTokenValidationSuccess());
    EXPECT_FALSE(view->BuyStatus.GetNode().ActiveSelf());
}

TEST(ScoreBarsTest, StatusAndNicknameFollowTheirSignalsEvenWhileHidden) {
    ScoreScene scene;
    scene.Bus().Fire(SignalStatusChange(Sprite("status_2"), "Gold"));
    scene.Bus().Fire(SignalSetNickName("Whiskers"));
    auto score = scene.Rig.Container.Resolve<ScoreView>();
    auto hud = scene.Rig.Container.Resolve<ScoreGameplayHudView>();
    EXPECT_FALSE(score->IsShown());
    for (AScoreView* view : {static_cast<AScoreView*>(score.get()), static_cast<AScoreView*>(hud.get())}) {
        EXPECT_EQ(view->StatusIcon.Sprite, "status_2");
        EXPECT_EQ(view->StatusName->Text(), "Gold");
    }
    EXPECT_EQ(hud->NickName->Text(), "Whiskers");

    // Token validation has not been fired in this test, so its one-time subscription still counts;
    // after a validation Dispose would release one less.
    const size_t before = scene.Bus().SubscriptionCount();
    scene.Rig.Container.Resolve<ScoreController>()->Dispose();
    EXPECT_EQ(scene.Bus().SubscriptionCount(), before - 2) << "status and token validation let go";
}

TEST(ScoreBarsTest, TheHudShowsNicknameLevelAndExperienceAndFollowsTheLevel) {
    ScoreScene scene;
    auto hud = scene.Rig.Container.Resolve<ScoreGameplayHudView>();
    EXPECT_EQ(hud->NickName->Text(), "Tabby");
    EXPECT_EQ(hud->Level->Text(), "3");
    EXPECT_FLOAT_EQ(hud->Experience.Value(), 0.25f);

    // No signal is fired for the level: the text picks up the changed profile value at the next
    // Frame.
    scene.Profile->Level = 12;
    scene.Frame(0.016f);
    EXPECT_EQ(hud->Level->Text(), "12");

    // Progress is set before the signal because the bar reads it when the signal arrives. The fill
    // then runs over time: it is still between the two values at 0.25 s and finished by 0.55 s.
    scene.Levels->Progress = 0.75f;
    scene.Bus().Fire(SignalExperienceFxFinish());
    EXPECT_TRUE(hud->ParticleSystem->IsPlaying());
    scene.Frame(0.25f);
    const float halfway = hud->Experience.Value();
    EXPECT_GT(halfway, 0.25f);
    EXPECT_LT(halfway, 0.75f);
    scene.Frame(0.3f);
    EXPECT_FLOAT_EQ(hud->Experience.Value(), 0.75f);
}

TEST(ScoreBarsTest, TheExperienceBarAtEmptyFullOverAndWithNothingToReach) {
    struct Case {
        const char* Name;
        float Progress;
        float Fill;
    };
    // Limiting to 0 and 1 does not by itself cover NaN, which fails both comparisons and would
    // pass through, so that case needs its own turn to a full bar.
    const std::vector<Case> cases = {
        {"empty", 0.0f, 0.0f},
        {"full", 1.0f, 1.0f},
        {"over", 1.4f, 1.0f},
        {"under", -0.2f, 0.0f},
        // 0 of 0 experience to the next level: nothing left to reach.
        {"a target of 0", std::nanf(""), 1.0f},
    };
    for (const Case& c : cases) {
        ScoreScene scene(c.Progress);
        auto hud = scene.Rig.Container.Resolve<ScoreGameplayHudView>();
        EXPECT_FLOAT_EQ(hud->Experience.Value(), c.Fill) << c.Name << " at start";
        // Moves the fill off the expected value, so the check below passes only if the signal sets
        // it again; 0.6 s outlasts the animation.
        hud->Experience.SetValue(0.5f);
        scene.Bus().Fire(SignalExperienceFxFinish());
        scene.Frame(0.6f);
        EXPECT_FLOAT_EQ(hud->Experience.Value(), c.Fill) << c.Name << " after the effect";
    }
}

TEST(ScoreBarsTest, AFailingHandlerLogsAndNeverThrowsIntoTheSignalsSender) {
    ScoreScene scene;
    auto hud = scene.Rig.Container.Resolve<ScoreGameplayHudView>();
    // Set after the scene has started, since starting reads the progress as well and would already
    // meet the exception.
    scene.Levels->Missing = true;
    core::LogCapture log;
    EXPECT_NO_THROW(scene.Bus().Fire(SignalExperienceFxFinish()));
    EXPECT_TRUE(log.Contains("[LevelsManager] There is no level row 7")) << "logged";
    // The bus goes on delivering to the bar.
    scene.Bus().Fire(SignalSetNickName("Still here"));
    EXPECT_EQ(hud->NickName->Text(), "Still here");
}

TEST(ScoreBarsTest, AnAmountNodeWithoutATextFailsAtBindTimeNamingItsScreen) {
    StageRig rig;
    rig.Content.WriteScreen("Score", R"({"root": {"name": "Score", "children": [
        {"name": "HardCurrency", "children": [{"name": "Amount"}]}]}})");
    rig.Container.Bind<engine::ITime>().FromInstance(std::make_shared<engine::EngineTime>());
    rig.Container.Bind<engine::IApplication>().FromInstance(std::make_shared<ManualApplication>());
    rig.Container.Bind<ScoreCounterRunner>().AsSingle();
    // Binding stays outside the try block: the view is made when it is resolved, and that is where
    // the error must come. The installer is not used, so this small screen and a few bindings are
    // enough.
    UiBindExtensions::BindUiView<ScoreController, ScoreView>(rig.Container, "Score");
    try {
        rig.Container.Resolve<ScoreView>();
        FAIL() << "bound without its text";
    } catch (const std::exception& error) {
        const std::string what = error.what();
        EXPECT_NE(what.find("Score"), std::string::npos) << what;
        EXPECT_NE(what.find("HardCurrency/Amount"), std::string::npos) << what;
    }
}

}  // namespace
}  // namespace tindrel::testing
