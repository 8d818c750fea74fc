/*
 * Tests the window stack end to end: open and back requests are fired on a signal bus,
 * WindowController changes its stack, and recording views and controllers note what they were
 * told. StackRig collects three traces, namely the view and focus calls, the window signals and
 * the shared WindowState, and the table of transitions compares them for single steps. The
 * remaining tests cover longer histories, what listeners can read during a change, and failures
 * before and during a change. The traces are cleared between setting up and the step under test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/interfaces/WindowState.h"
#include "foundation/signals/SignalDeclarations.h"
#include "foundation/signals/SignalWindowActive.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowClose.h"
#include "foundation/signals/SignalWindowFocus.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Exceptions.h"
#include "platform/di/Container.h"
#include "tests/support/ui/RecordingView.h"
#include "ui/framework/windows/UiController.h"
#include "ui/framework/windows/Window.h"
#include "ui/framework/windows/WindowController.h"

namespace tindrel::testing {
namespace {

using Lines = std::vector<std::string>;

// Writes focus changes into the same log as the view's Show and Hide, so a test can check the
// order between the two, for example "Shop.Show" before "Shop.Focus".
class TestController final : public UiController<RecordingView> {
public:
    TestController(std::shared_ptr<RecordingView> view, int order, std::shared_ptr<Lines> log)
        : UiController(std::move(view)), _order(order), _log(std::move(log)) {}
    int Order() const override { return _order; }

protected:
    void OnHasFocus(bool hasFocus) override { _log->push_back(View->Name + (hasFocus ? ".Focus" : ".Unfocus")); }

private:
    int _order;
    std::shared_ptr<Lines> _log;
};

// The variable arguments are pasted after the first base class. For a pop-up they begin with an
// empty argument, which yields the comma: ", , public IPopUp" becomes "WindowOf<TestController> ,
// public IPopUp".
#define TEST_WINDOW(Class, WindowName, ...)                                   \
    class Class final : public WindowOf<TestController> __VA_ARGS__ {         \
    public:                                                                   \
        using WindowOf::WindowOf;                                             \
        std::string Name() const override { return WindowName; }              \
    };
// Type and name are separate keys: CardsListWindow is opened by that type but shows up on the
// stack as "CardsList". SecondShopWindow takes the name of ShopWindow under a type of its own, for
// the duplicate name test.
TEST_WINDOW(GameplayHudWindow, "GameplayHud")
TEST_WINDOW(ShopWindow, "ShopWindow")
TEST_WINDOW(CardsListWindow, "CardsList")
TEST_WINDOW(OfferPopUp, "OfferPopUp", , public IPopUp)
TEST_WINDOW(NoticePopUp, "NoticePopUp", , public IPopUp)
TEST_WINDOW(SecondShopWindow, "ShopWindow")
#undef TEST_WINDOW

// One scene's window stack over five one-controller windows whose views share
// a canvas. Log holds the views' Show/Hide and the controllers' focus changes;
// Signals the window signals with the window's name.
struct StackRig {
    StackRig() {
        DeclareWindowSignals(container);
        // The container owns the bus, so this pointer gets a deleter that does nothing; a normal
        // one would destroy the bus a second time.
        bus = std::shared_ptr<di::SignalBus>(&container.Bus(), [](di::SignalBus*) {});
        // A braced list is evaluated from left to right, so views fills up in this same order,
        // which Screen relies on.
        windows = {Make<GameplayHudWindow>("Hud"), Make<ShopWindow>("Shop"), Make<CardsListWindow>("Cards"),
                   Make<OfferPopUp>("Offer"), Make<NoticePopUp>("Notice")};
        controller = std::make_shared<WindowController>(bus, state, windows);
        // The constructor only takes the windows in; requests fired on the bus are handled from
        // here on, until Dispose.
        controller->Initialize();
        subscriptions.Add(bus->Subscribe<SignalWindowClose>(
            [this](const SignalWindowClose& s) { signals.push_back("Close " + s.Window->Name()); }));
        subscriptions.Add(bus->Subscribe<SignalWindowActive>(
            [this](const SignalWindowActive& s) { signals.push_back("Active " + s.Window->Name()); }));
        subscriptions.Add(bus->Subscribe<SignalWindowFocus>(
            [this](const SignalWindowFocus& s) { signals.push_back("Focus " + s.Name); }));
    }

    template <class W>
    std::shared_ptr<Window> Make(const std::string& viewName) {
        // The view is stored first because the next line takes it from the back of the list. The
        // name given here is the view's, as seen in the log and in Screen, not the window's.
        views.push_back(std::make_shared<RecordingView>(viewName, log, &canvas));
        return std::make_shared<W>(std::make_shared<TestController>(views.back(), 1, log));
    }

    void Open(const std::string& type) { bus->Fire(SignalWindowOpen(type)); }
    void Back() { bus->Fire(SignalWindowBack{}); }
    void Clear() {
        // Empties the vector in place. The views and controllers share this very vector, so
        // replacing the pointer would leave them writing to the old one.
        log->clear();
        signals.clear();
    }
    // The visible views, in window order.
    std::string Screen() const {
        std::string text;
        // Goes by creation order, not stack order: with the offer open over the HUD the text is
        // "Hud Offer" whichever was shown last.
        for (const auto& view : views) {
            if (view->Visible) text += (text.empty() ? "" : " ") + view->Name;
        }
        return text;
    }
    std::vector<std::string> StackNames() const {
        std::vector<std::string> names;
        // The oldest window comes first and the focused one last.
        for (const auto& window : controller->Stack()) names.push_back(window->Name());
        return names;
    }

    // Declared first and so destroyed last, which keeps the bus alive for the unowned pointer in
    // the members below.
    di::Container container;
    std::shared_ptr<di::SignalBus> bus;
    std::shared_ptr<WindowState> state = std::make_shared<WindowState>();
    std::shared_ptr<Lines> log = std::make_shared<Lines>();
    // Declared before the views, which hold its address, so that it outlives this rig's list of
    // them.
    RecordingCanvas canvas;
    std::vector<std::shared_ptr<RecordingView>> views;
    std::vector<std::shared_ptr<Window>> windows;
    std::shared_ptr<WindowController> controller;
    Lines signals;
    // Declared last and so destroyed first, before signals, which the callbacks write to through
    // this.
    rx::CompositeDisposable subscriptions;
};

// Describes one step from a given history, with everything that can be observed during and after
// it. An empty Log and Signals mean that the step must do nothing at all.
struct TransitionCase {
    const char* Name;
    std::vector<std::string> Before;  // window types opened first, "back" for a back request
    std::string Step;
    std::string Screen;   // visible views after the step
    Lines Log;            // what the views and controllers were told during the step
    Lines Signals;        // the signals of the step
    std::string Focused;  // WindowState.Name after the step
};

class WindowTransitions : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(WindowTransitions, EachStepChangesOnlyWhatItShould) {
    const TransitionCase& c = GetParam();
    StackRig rig;
    for (const std::string& step : c.Before) step == "back" ? rig.Back() : rig.Open(step);
    // Forgets what the history caused; from here on the traces belong to the step alone.
    rig.Clear();

    c.Step == "back" ? rig.Back() : rig.Open(c.Step);

    EXPECT_EQ(rig.Screen(), c.Screen);
    EXPECT_EQ(*rig.log, c.Log);
    EXPECT_EQ(rig.signals, c.Signals);
    EXPECT_EQ(rig.state->Name, c.Focused);
    // Holds for steps that do nothing as well: no request may leave the change marked as under
    // way.
    EXPECT_FALSE(rig.state->IsOpeningWindow);
}

// A pop-up leaves the full window below it visible, and only that window's focus goes. A pop-up
// over a pop-up hides the first, while a full window hides both layers: in FullOverPopUp the HUD
// gets Hide but no Unfocus, since the offer had the focus. Going back restores the same picture,
// so BackFromFullToPopUp shows the HUD without focusing it, then shows and focuses the offer.
// Close is sent for the window losing focus even when it stays visible, as the HUD does under a
// pop-up.
INSTANTIATE_TEST_SUITE_P(
    Stack, WindowTransitions,
    ::testing::Values(
        TransitionCase{"FirstWindow", {}, "GameplayHudWindow", "Hud", {"Hud.Show", "Hud.Focus"},
                       {"Active GameplayHud", "Focus GameplayHud"}, "GameplayHud"},
        TransitionCase{"FullOverFull", {"GameplayHudWindow"}, "ShopWindow", "Shop",
                       {"Hud.Hide", "Hud.Unfocus", "Shop.Show", "Shop.Focus"},
                       {"Close GameplayHud", "Active ShopWindow", "Focus ShopWindow"}, "ShopWindow"},
        TransitionCase{"PopUpOverFull", {"GameplayHudWindow"}, "OfferPopUp", "Hud Offer",
                       {"Hud.Unfocus", "Offer.Show", "Offer.Focus"},
                       {"Close GameplayHud", "Active OfferPopUp", "Focus OfferPopUp"}, "OfferPopUp"},
        TransitionCase{"PopUpOverPopUp", {"GameplayHudWindow", "OfferPopUp"}, "NoticePopUp", "Hud Notice",
                       {"Offer.Hide", "Offer.Unfocus", "Notice.Show", "Notice.Focus"},
                       {"Close OfferPopUp", "Active NoticePopUp", "Focus NoticePopUp"}, "NoticePopUp"},
        TransitionCase{"FullOverPopUp", {"GameplayHudWindow", "OfferPopUp"}, "ShopWindow", "Shop",
                       {"Offer.Hide", "Offer.Unfocus", "Hud.Hide", "Shop.Show", "Shop.Focus"},
                       {"Close OfferPopUp", "Active ShopWindow", "Focus ShopWindow"}, "ShopWindow"},
        TransitionCase{"BackFromPopUpToFull", {"GameplayHudWindow", "OfferPopUp"}, "back", "Hud",
                       {"Offer.Hide", "Offer.Unfocus", "Hud.Focus"},
                       {"Close OfferPopUp", "Active GameplayHud", "Focus GameplayHud"}, "GameplayHud"},
        TransitionCase{"BackFromPopUpToPopUp", {"GameplayHudWindow", "OfferPopUp", "NoticePopUp"}, "back", "Hud Offer",
                       {"Notice.Hide", "Notice.Unfocus", "Offer.Show", "Offer.Focus"},
                       {"Close NoticePopUp", "Active OfferPopUp", "Focus OfferPopUp"}, "OfferPopUp"},
        TransitionCase{"BackFromFullToPopUp", {"GameplayHudWindow", "OfferPopUp", "ShopWindow"}, "back", "Hud Offer",
                       {"Shop.Hide", "Shop.Unfocus", "Hud.Show", "Offer.Show", "Offer.Focus"},
                       {"Close ShopWindow", "Active OfferPopUp", "Focus OfferPopUp"}, "OfferPopUp"},
        TransitionCase{"BackFromFullToFull", {"GameplayHudWindow", "ShopWindow"}, "back", "Hud",
                       {"Shop.Hide", "Shop.Unfocus", "Hud.Show", "Hud.Focus"},
                       {"Close ShopWindow", "Active GameplayHud", "Focus GameplayHud"}, "GameplayHud"},
        TransitionCase{"OpeningTheFocusedWindowByTypeDoesNothing", {"GameplayHudWindow", "ShopWindow"}, "ShopWindow",
                       "Shop", {}, {}, "ShopWindow"},
        TransitionCase{"BackOnTheBottomWindowDoesNothing", {"GameplayHudWindow"}, "back", "Hud", {}, {}, "GameplayHud"}),
    [](const ::testing::TestParamInfo<TransitionCase>& info) { return std::string(info.param.Name); });

TEST(WindowControllerTest, OpeningTheFocusedWindowByNameDoesNothing) {
    StackRig rig;
    rig.Open("GameplayHudWindow");
    rig.Clear();
    // The request carries the name, not the type, so the comparison with the focused window has to
    // work for both ways of asking.
    rig.bus->Fire(SignalWindowOpen::ByName("GameplayHud"));
    EXPECT_TRUE(rig.signals.empty());
    EXPECT_EQ(rig.StackNames(), (Lines{"GameplayHud"}));

    // Shows that a request by name does open a window when another one has the focus; otherwise
    // the check above would pass if names were simply ignored.
    rig.bus->Fire(SignalWindowOpen::ByName("ShopWindow"));
    EXPECT_EQ(rig.StackNames(), (Lines{"GameplayHud", "ShopWindow"}));
}

TEST(WindowControllerTest, AWindowOpenedAgainStandsOnTheStackTwiceAndBackWalksTheHistory) {
    StackRig rig;
    // ShopWindow is requested a second time while CardsListWindow has the focus, so it is put on
    // top again instead of the stack being cut back to its first entry.
    for (const char* type : {"GameplayHudWindow", "ShopWindow", "CardsListWindow", "ShopWindow"}) rig.Open(type);
    EXPECT_EQ(rig.StackNames(), (Lines{"GameplayHud", "ShopWindow", "CardsList", "ShopWindow"}));

    Lines focused;
    // Four requests for four entries: three remove a window each, leading through CardsList and
    // ShopWindow to GameplayHud, and the fourth finds only the bottom window and leaves it, so
    // GameplayHud is noted twice.
    for (int i = 0; i < 4; ++i) {
        rig.Back();
        focused.push_back(rig.state->Name);
    }
    EXPECT_EQ(focused, (Lines{"CardsList", "ShopWindow", "GameplayHud", "GameplayHud"}));
    EXPECT_EQ(rig.Screen(), "Hud");
}

TEST(WindowControllerTest, ActiveListenersSeeTheChangeUnderWayFocusListenersSeeItDone) {
    StackRig rig;
    rig.Open("GameplayHudWindow");
    Lines seen;
    rx::Disposable active = rig.bus->Subscribe<SignalWindowActive>([&] {
        // During SignalWindowActive the state still names the window being left and is marked as
        // opening. A listener that needs the new window must take it from the signal, or wait for
        // SignalWindowFocus, when the state is up to date.
        seen.push_back("active " + rig.state->Name + (rig.state->IsOpeningWindow ? " opening" : ""));
    });
    rx::Disposable focus = rig.bus->Subscribe<SignalWindowFocus>([&] {
        seen.push_back("focus " + rig.state->Name + (rig.state->IsOpeningWindow ? " opening" : ""));
    });
    rig.Open("ShopWindow");
    EXPECT_EQ(seen, (Lines{"active GameplayHud opening", "focus ShopWindow"}));
}

TEST(WindowControllerTest, AnUnknownWindowFailsBeforeAnythingChanges) {
    StackRig rig;
    rig.Open("GameplayHudWindow");
    rig.Clear();
    // The exception comes out of Fire at the caller. The empty log shows that the window is looked
    // up before the current one is hidden or loses its focus.
    EXPECT_THROW(rig.Open("NoSuchWindow"), core::InvalidOperationException);
    EXPECT_THROW(rig.bus->Fire(SignalWindowOpen::ByName("NoSuchName")), core::InvalidOperationException);
    EXPECT_TRUE(rig.log->empty());
    EXPECT_TRUE(rig.signals.empty());
    EXPECT_FALSE(rig.state->IsOpeningWindow);
    EXPECT_EQ(rig.StackNames(), (Lines{"GameplayHud"}));
}

// A window whose controllers fail to show.
class FailingWindow final : public Window, public IPopUp {
public:
    std::string Name() const override { return "Failing"; }
    std::string WindowType() const override { return "FailingWindow"; }
    void SetState(const UiWindowState& state) override {
        // Fails only when being activated; deactivating it works, so the controller can still
        // leave this window afterwards.
        if (state.IsActive) throw core::InvalidOperationException("[FailingView] cannot show");
    }
    void Back() override {}
    std::vector<std::shared_ptr<IUiElement>> GetUiElements() const override { return {}; }
};

TEST(WindowControllerTest, AShowThatThrowsEndsTheWindowChangeSoTheNextOpenProceeds) {
    StackRig rig;
    // The window list is fixed when a controller is constructed, so adding the failing window
    // takes a copied list and a new controller.
    auto windows = rig.windows;
    windows.push_back(std::make_shared<FailingWindow>());
    // Both controllers would use the same bus and state, so without this the old one would answer
    // the open requests as well.
    rig.controller->Dispose();
    rig.controller = std::make_shared<WindowController>(rig.bus, rig.state, windows);
    rig.controller->Initialize();
    rig.Open("GameplayHudWindow");

    EXPECT_THROW(rig.Open("FailingWindow"), core::InvalidOperationException);
    // The mark has to be cleared on the way out of the exception too; left set, it would make the
    // change look unfinished to whatever reads the state.
    EXPECT_FALSE(rig.state->IsOpeningWindow);

    // The pop-up queue opens its next pop-up from the HUD's focus; the stack goes on.
    rig.Back();
    EXPECT_FALSE(rig.state->IsOpeningWindow);
    rig.Open("OfferPopUp");
    EXPECT_EQ(rig.state->Name, "OfferPopUp");
    EXPECT_FALSE(rig.state->IsOpeningWindow);
}

TEST(WindowControllerTest, AWindowTypeOrNameBoundTwiceIsRefused) {
    StackRig rig;
    auto sameType = rig.windows;
    sameType.push_back(rig.Make<ShopWindow>("Shop2"));
    // The constructor itself refuses the list, before Initialize. The new window differs only in
    // its view's name, so its type and its window name both repeat here.
    EXPECT_THROW(WindowController(rig.bus, rig.state, sameType), core::InvalidOperationException);

    auto sameName = rig.windows;
    // Here the types differ and only the name "ShopWindow" repeats, which shows that names are
    // checked on their own.
    sameName.push_back(rig.Make<SecondShopWindow>("Shop3"));
    EXPECT_THROW(WindowController(rig.bus, rig.state, sameName), core::InvalidOperationException);
}

TEST(WindowControllerTest, DisposeEndsTheSubscriptions) {
    StackRig rig;
    rig.controller->Dispose();
    // The request is fired on a bus that still works, but no handler of the controller answers it:
    // the stack stays empty and nothing is thrown.
    rig.Open("GameplayHudWindow");
    EXPECT_TRUE(rig.StackNames().empty());
}

}  // namespace
}  // namespace tindrel::testing
