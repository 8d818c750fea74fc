/*
 * Tests what decides when a window opens: the pop-up queue, the windows manager and the rate-us
 * prompt. The services fire SignalWindowOpen on the game bus, and FlowRig records it as lines such
 * as open(OfferWindow), so no real window is needed. Scheduled time passes only when a test calls
 * Seconds, while the rate-us cooldown reads a separate manual clock. The queue opens a pop-up when
 * the HUD has focus, the tutorial is complete and a pause with input switched off has run out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/content/settings/GamePlaySettings.h"
#include "foundation/content/settings/GameSettingsDatabase.h"
#include "foundation/interfaces/WindowState.h"
#include "foundation/signals/SignalAppFocus.h"
#include "foundation/signals/SignalDeclarations.h"
#include "foundation/signals/SignalTutorialComplete.h"
#include "foundation/signals/SignalWindowFocus.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/DataService.h"
#include "foundation/storage/StoredKeys.h"
#include "foundation/utils/Holder.h"
#include "platform/di/Container.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "platform/rx/Scheduler.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/economy/EconomyFakes.h"
#include "tests/support/foundation/ManualTimeProvider.h"
#include "tests/support/ui/ManualApplication.h"
#include "ui/framework/services/AndroidRateUsService.h"
#include "ui/framework/services/IUiEventSystem.h"
#include "ui/framework/services/PopUpQueueService.h"
#include "ui/framework/services/WindowsManager.h"

namespace tindrel::testing {
namespace {

using Lines = std::vector<std::string>;

// Keeps the order of the input switches, so a test can see that each pause that turned input off
// also turned it on again.
class RecordingEventSystem final : public IUiEventSystem {
public:
    void SetEnabled(bool enabled) override { Calls.push_back(enabled ? "input on" : "input off"); }
    Lines Calls;
};

// The game scene's signals over a project bus, with what the pop-up queue
// reads: the focused window, the tutorial and the pause before each pop-up (2 s).
struct FlowRig {
    // game refers to a child of project, so project has to be declared before it.
    FlowRig() : game(project.CreateChild()) {
        DeclareProjectSignals(project);
        DeclareGameSignals(game);
        DeclareWindowSignals(game);
        // The container owns the bus, so the deleter does nothing and the pointer is valid only as
        // long as the rig.
        bus = std::shared_ptr<di::SignalBus>(&game.Bus(), [](di::SignalBus*) {});
        GameSettingVo setting;
        setting.PopupAppearanceDelay = 2.0f;
        // The cooldown is in hours: the rate-us test below opens the prompt again after exactly 24
        // of them.
        setting.RateUsCooldown = 24;
        settings->SetGameSetting(setting);
        // The queue gets the holder rather than the event system itself, so the object is put in
        // before a queue is made.
        holder->SetObject(input);
        opened.Record<SignalWindowOpen>("open", [](const SignalWindowOpen& s) { return s.WindowType; });
    }

    std::shared_ptr<PopUpQueueService> MakeQueue() {
        auto queue = std::make_shared<PopUpQueueService>(bus, state, tutorial, settings, holder, scheduler);
        queue->Initialize();
        return queue;
    }
    // The state is changed before the signal fires, so a handler that reads the state sees the
    // newly focused window.
    void Focus(const std::string& name) {
        state->Name = name;
        bus->Fire(SignalWindowFocus(name));
    }
    // Moves the scheduler in steps of half a second. Seconds(1.5f) makes three steps and stays
    // inside the 2 s pause; Seconds(2.5f) makes five and ends one step past it.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.5f) scheduler->Update(0.5f, 0.5f);
    }

    di::Container project;
    di::Container& game;
    std::shared_ptr<di::SignalBus> bus;
    std::shared_ptr<WindowState> state = std::make_shared<WindowState>();
    std::shared_ptr<FixedTutorial> tutorial = std::make_shared<FixedTutorial>();
    std::shared_ptr<GameSettingsDatabase> settings = std::make_shared<GameSettingsDatabase>();
    std::shared_ptr<RecordingEventSystem> input = std::make_shared<RecordingEventSystem>();
    std::shared_ptr<Holder<IUiEventSystem>> holder = std::make_shared<Holder<IUiEventSystem>>();
    std::shared_ptr<rx::Scheduler> scheduler = std::make_shared<rx::Scheduler>();
    RecordingSignalLog opened{game.Bus()};
};

TEST(PopUpQueueTest, APopUpAddedDuringTheTutorialOpensAfterThePauseOnceTheChainIsCompleteOnTheHud) {
    FlowRig rig;
    rig.tutorial->Complete = false;
    auto queue = rig.MakeQueue();
    rig.Focus("GameplayHud");

    queue->AddPopUp("OfflineEarningsWindow");
    // Five seconds are well over the pause, so it is the unfinished tutorial that holds the pop-up
    // back. It stays counted in the queue.
    rig.Seconds(5);
    EXPECT_TRUE(rig.opened.Lines.empty());
    EXPECT_EQ(queue->Count(), 1);

    // The flag is set before the signal, so the queue finds the tutorial complete when it reacts.
    rig.tutorial->Complete = true;
    rig.bus->Fire(SignalTutorialComplete("Main"));
    // Input goes off as soon as the pause starts, before any time has passed.
    EXPECT_EQ(rig.input->Calls, (Lines{"input off"}));
    rig.Seconds(1.5f);
    EXPECT_TRUE(rig.opened.Lines.empty());
    rig.Seconds(1);
    EXPECT_EQ(rig.opened.Lines, (Lines{"open(OfflineEarningsWindow)"}));
    EXPECT_EQ(rig.input->Calls, (Lines{"input off", "input on"}));
    EXPECT_EQ(queue->Count(), 0);
}

TEST(PopUpQueueTest, TheSecondPopUpWaitsUntilTheFirstIsClosedAndTheHudHasFocusAgain) {
    FlowRig rig;
    rig.Focus("GameplayHud");
    auto queue = rig.MakeQueue();
    // The window stack focuses what it opens.
    rx::Disposable stack = rig.bus->Subscribe<SignalWindowOpen>([&](const SignalWindowOpen& s) { rig.Focus(s.WindowType); });

    queue->AddPopUp("FirstWindow");
    queue->AddPopUp("SecondWindow");
    rig.Seconds(2.5f);
    EXPECT_EQ(rig.opened.Lines, (Lines{"open(FirstWindow)"}));
    // The opened window took the focus from the HUD, so no amount of time brings the second
    // pop-up.
    rig.Seconds(10);
    EXPECT_EQ(rig.opened.Lines, (Lines{"open(FirstWindow)"}));

    rig.Focus("GameplayHud");  // the first pop-up was closed
    rig.Seconds(2.5f);
    EXPECT_EQ(rig.opened.Lines, (Lines{"open(FirstWindow)", "open(SecondWindow)"}));
    // Each pop-up has its own pause, which gives two pairs of switches.
    EXPECT_EQ(rig.input->Calls, (Lines{"input off", "input on", "input off", "input on"}));
}

TEST(PopUpQueueTest, WhenTheHudLosesFocusDuringThePauseNothingOpensAndTheQueueWaitsAgain) {
    FlowRig rig;
    rig.Focus("GameplayHud");
    auto queue = rig.MakeQueue();
    queue->AddPopUp("OfferWindow");
    // The pause has already begun when the shop takes the focus. Input must still come back on, or
    // the player could not use the shop.
    rig.Focus("ShopWindow");
    rig.Seconds(2.5f);
    EXPECT_TRUE(rig.opened.Lines.empty());
    EXPECT_EQ(rig.input->Calls, (Lines{"input off", "input on"}));

    // The pop-up was not lost with the broken pause; the HUD's focus starts a new full one.
    rig.Focus("GameplayHud");
    rig.Seconds(2.5f);
    EXPECT_EQ(rig.opened.Lines, (Lines{"open(OfferWindow)"}));
}

TEST(PopUpQueueTest, ATutorialCompleteOnAnIdleHudPausesInputOnceAndOpensNothing) {
    FlowRig rig;
    rig.Focus("GameplayHud");
    auto queue = rig.MakeQueue();
    // The queue is empty, yet the signal still starts a pause, so input is off for 2 s and comes
    // back without a window.
    rig.bus->Fire(SignalTutorialComplete("Main"));
    rig.Seconds(2.5f);
    EXPECT_EQ(rig.input->Calls, (Lines{"input off", "input on"}));
    EXPECT_TRUE(rig.opened.Lines.empty());
}

TEST(PopUpQueueTest, AnElementsSignalFiresBeforeItsWindowOpensAndAnEmptyElementOpensNothing) {
    FlowRig rig;
    rig.opened.Record<SignalAppFocus>("data");
    rig.Focus("GameplayHud");
    auto queue = rig.MakeQueue();
    // An element without a window or a signal still uses up a pause of its own. The queue then
    // goes on without a new focus signal, because nothing took the focus from the HUD.
    queue->AddPopUp(DeferredSignal());
    queue->AddPopUp("OfferWindow", DeferredSignal::Of(SignalAppFocus(true)));
    rig.Seconds(2.5f);  // the empty element
    EXPECT_TRUE(rig.opened.Lines.empty());
    rig.Seconds(2.5f);
    // The signal comes first, so whatever it carries has been sent by the time the window opens.
    EXPECT_EQ(rig.opened.Lines, (Lines{"data", "open(OfferWindow)"}));
}

TEST(PopUpQueueTest, DisposeDropsTheWaitAndThePause) {
    FlowRig rig;
    rig.Focus("GameplayHud");
    auto queue = rig.MakeQueue();
    queue->AddPopUp("OfferWindow");
    queue->Dispose();
    rig.Seconds(5);
    EXPECT_TRUE(rig.opened.Lines.empty());
    // No timer may stay in the scheduler, where it could fire into a disposed queue.
    EXPECT_EQ(rig.scheduler->PendingCount(), 0u);
}

TEST(WindowsManagerTest, OpensTheHudFirstAndReportsEachFocusChangeUntilDisposed) {
    FlowRig rig;
    rig.opened.Record<SignalAppFocus>("focus", [](const SignalAppFocus& s) { return s.IsFocus ? "true" : "false"; });
    auto application = std::make_shared<ManualApplication>();
    WindowsManager manager(rig.bus, application);

    manager.Initialize();
    application->Focus.OnNext(false);
    application->Focus.OnNext(true);
    manager.Dispose();
    // Sent after Dispose and therefore absent from the expected lines.
    application->Focus.OnNext(false);

    EXPECT_EQ(rig.opened.Lines, (Lines{"open(GameplayHudWindow)", "focus(false)", "focus(true)"}));
}

struct RateUsRig : FlowRig {
    RateUsRig() {
        // The prompt delay is 3 s, separate from the 2 s pause of the pop-up queue.
        gameplay->DelayShowRateUs = 3.0f;
        rateUs = std::make_shared<AndroidRateUsService>(bus, data, clock, settings, gameplay, scheduler);
    }
    // One hour in milliseconds, the unit of the clock and of the stored time.
    static constexpr int64_t Hour = 3'600'000;
    std::shared_ptr<prefs::MemoryPlayerPrefs> prefs = std::make_shared<prefs::MemoryPlayerPrefs>();
    std::shared_ptr<DataService> data = std::make_shared<DataService>(prefs);
    std::shared_ptr<ManualTimeProvider> clock = std::make_shared<ManualTimeProvider>(1000 * Hour);
    std::shared_ptr<GamePlaySettings> gameplay = std::make_shared<GamePlaySettings>();
    std::shared_ptr<AndroidRateUsService> rateUs;
};

TEST(RateUsTest, ThePromptOpensAfterItsDelayAndAgainOnlyOnceTheCooldownHasPassed) {
    RateUsRig rig;
    rig.rateUs->ShowRateUs();
    rig.Seconds(2.5f);
    EXPECT_TRUE(rig.opened.Lines.empty());
    rig.Seconds(1);
    EXPECT_EQ(rig.opened.Lines, (Lines{"open(RateUsWindow)"}));
    // The time of the prompt is stored in milliseconds. Seconds moves only the scheduler, so the
    // clock still shows hour 1000.
    EXPECT_EQ(rig.data->GetLong(StoredKeys::RateUs), 1000 * RateUsRig::Hour);

    struct Case {
        int64_t At;
        bool Opens;
    };
    // The first case is 23 h 54 min after the prompt, 6 minutes short, and would pass if the hours
    // were rounded. The second is exactly 24 h after it, which is enough.
    for (const Case& c : {Case{1000 * RateUsRig::Hour + 23 * RateUsRig::Hour + 54 * 60'000, false},
                          Case{1024 * RateUsRig::Hour, true}}) {
        // Clears the lines of the earlier prompt, so each case sees only what it opened itself.
        rig.opened.Clear();
        rig.clock->SetMilliseconds(c.At);
        rig.rateUs->ShowRateUs();
        rig.Seconds(4);
        EXPECT_EQ(!rig.opened.Lines.empty(), c.Opens) << c.At;
    }
}

TEST(RateUsTest, DecliningForGoodStopsEveryLaterPrompt) {
    RateUsRig rig;
    rig.rateUs->RejectRateUs();
    // 4000 hours later the cooldown cannot be what holds the prompt back. No prompt time is stored
    // either, so the refusal alone stops it.
    rig.clock->SetMilliseconds(5000 * RateUsRig::Hour);
    rig.rateUs->ShowRateUs();
    rig.Seconds(4);
    EXPECT_TRUE(rig.opened.Lines.empty());
    EXPECT_FALSE(rig.data->Has(StoredKeys::RateUs));
}

}  // namespace
}  // namespace tindrel::testing
