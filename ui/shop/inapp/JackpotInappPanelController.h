#pragma once

#include <cstdint>
#include <memory>

#include "ecs/generated/Jackpot/Events/IJackpotPoolListener.h"
#include "ecs/generated/Jackpot/JackpotEntity.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/ecs/EntityHandle.h"
#include "platform/rx/Disposable.h"
#include "progression/jackpot/IJackpotInappPanelController.h"
#include "ui/framework/shop/JackpotViews.h"

namespace tindrel {

class Contexts;

// The jackpot panel of the in-app shop: follows the shown pool from the
// jackpot's start until the game scene ends, and opens the chances and the
// winners pop-ups. A service of the scene, not a window controller.
class JackpotInappPanelController final : public IJackpotInappPanelController,
                                          public IJackpotPoolListener,
                                          public di::IInitializable,
                                          public di::IDisposeHook {
public:
    using Interfaces = di::Types<IJackpotInappPanelController>;
    using Deps = di::Inject<di::SignalBus, Contexts, JackpotInappPanelView>;

    JackpotInappPanelController(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<Contexts> contexts,
                                std::shared_ptr<JackpotInappPanelView> view);

    void Initialize() override;
    void Dispose() override;

    void JackpotPoolListen() override;
    void OnJackpotPool(JackpotEntity& entity, int64_t value) override;

    bool IsListening() const { return _pool.IsAlive(); }

private:
    void Unlisten();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<JackpotInappPanelView> _view;
    rx::CompositeDisposable _clicks;
    // The entity this panel listens to; releasing it unregisters the panel.
    ecs::EntityHandle<JackpotEntity> _pool;
};

}  // namespace tindrel
