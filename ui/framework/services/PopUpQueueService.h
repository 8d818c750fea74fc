#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "foundation/content/settings/IGameSettingsDatabase.h"
#include "foundation/interfaces/IPopUpQueueService.h"
#include "foundation/interfaces/ITutorialController.h"
#include "foundation/interfaces/WindowState.h"
#include "foundation/settings/PopUpQueueElementVo.h"
#include "foundation/utils/IHolder.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"
#include "ui/framework/services/IUiEventSystem.h"

namespace tindrel {

// Opens queued pop-ups one at a time, only over the gameplay HUD and only once
// the tutorial chain is complete, each after a pause with touch input off.
// Because an opened pop-up takes the focus, the next one waits until the HUD
// has focus again.
class PopUpQueueService final : public IPopUpQueueService, public di::IInitializable, public di::IDisposeHook {
public:
    using Interfaces = di::Types<IPopUpQueueService>;
    using Deps = di::Inject<di::SignalBus, WindowState, ITutorialController, IGameSettingsDatabase,
                            IHolder<IUiEventSystem>, rx::Scheduler>;

    PopUpQueueService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<WindowState> windowState,
                      std::shared_ptr<ITutorialController> tutorialController,
                      std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase,
                      std::shared_ptr<IHolder<IUiEventSystem>> eventSystemHolder, std::shared_ptr<rx::Scheduler> scheduler);

    void Initialize() override;
    void Dispose() override;

    void AddPopUp(const std::string& windowType, DeferredSignal data = {}) override;
    void AddPopUp(DeferredSignal data) override;
    int32_t Count() const override { return static_cast<int32_t>(_queue.size()); }

private:
    bool IsHudInFocus() const;
    void CheckQueue();
    void CheckConditions();
    void StartOpening();
    void Open();
    void SetInput(bool enabled);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<WindowState> _windowState;
    std::shared_ptr<ITutorialController> _tutorialController;
    std::shared_ptr<IGameSettingsDatabase> _gameSettingsDatabase;
    std::shared_ptr<IHolder<IUiEventSystem>> _eventSystemHolder;
    std::shared_ptr<rx::Scheduler> _scheduler;
    std::deque<PopUpQueueElementVo> _queue;
    rx::Disposable _waiting;  // the focus subscription while waiting for the HUD
    rx::Disposable _delay;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
