#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "economy/counters/EventListener.h"
#include "foundation/content/tutorial/TutorialBase.h"
#include "foundation/interfaces/ITutorialInfoManager.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

class GameEventManager;
class HangarsController;
class HangarsManager;
class IUiFilter;
class PlayerProfile;
class TutorialFingersDb;
class UiMapperManager;
class WindowState;
struct FingerStepDataVo;

// Runs one tutorial at a time, step by step: opens the step's window, sets the
// board up for the built-in steps, lets only the step's elements take taps,
// points at its element and waits for its game-event counter. It works on a
// copy of the tutorial, so the loaded table reads the same every time.
class TutorialManager final : public ITutorialInfoManager, public di::IInitializable, public di::IDisposeHook {
public:
    using Interfaces = di::Types<ITutorialInfoManager>;
    using Deps = di::Inject<di::SignalBus, PlayerProfile, TutorialBase, GameEventManager, WindowState, UiMapperManager,
                            IUiFilter, HangarsController, HangarsManager, TutorialFingersDb>;

    TutorialManager(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<PlayerProfile> profile,
                    std::shared_ptr<TutorialBase> tutorials, std::shared_ptr<GameEventManager> gameEvents,
                    std::shared_ptr<WindowState> windowState, std::shared_ptr<UiMapperManager> mapper,
                    std::shared_ptr<IUiFilter> filter, std::shared_ptr<HangarsController> hangars,
                    std::shared_ptr<HangarsManager> hangarsManager, std::shared_ptr<TutorialFingersDb> fingers);

    std::optional<CurrentTutorialInfoVo> CurrentTutorial() const override;

    void Initialize() override;
    void Dispose() override;

private:
    void OnStart(const std::string& name);
    void NextStep();
    void DisableStep();
    void WaitForWindow(const std::string& window);
    void OpenWindow(const std::string& window);
    void OnWindowFocus(const std::string& windowName);
    void ArrangeStep();
    // False when the board does not allow the step: the tutorial has ended.
    bool ArrangeBoard(FingerStepDataVo& finger);
    // The first name of the step's filter or highlight that the focused window lacks.
    std::optional<std::string> MissingElement() const;
    void OnCounter(int32_t total);
    void Complete();
    // Ends the running tutorial after a step that could not be set up.
    void Abandon(const std::string& reason);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<TutorialBase> _tutorials;
    std::shared_ptr<GameEventManager> _gameEvents;
    std::shared_ptr<WindowState> _windowState;
    std::shared_ptr<UiMapperManager> _mapper;
    std::shared_ptr<IUiFilter> _filter;
    std::shared_ptr<HangarsController> _hangars;
    std::shared_ptr<HangarsManager> _hangarsManager;
    std::shared_ptr<TutorialFingersDb> _fingers;

    std::optional<TutorialDataVo> _tutorial;
    int32_t _stepIndex = -1;
    // The running step as arranged: a copy of the table's, with the board's names written in.
    StepVo _step;
    bool _arranged = false;
    bool _highlighted = false;
    EventCallback _counter;
    std::string _counterKey;
    // The window the step waits for; empty while it waits for the change under
    // way to end on whatever window.
    std::string _awaitedWindow;
    bool _openAsked = false;
    rx::Disposable _start;
    rx::Disposable _focusWait;
};

}  // namespace tindrel
