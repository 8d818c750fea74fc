#pragma once

#include <memory>
#include <vector>

#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/gameplay/hud/IGameplayHudElement.h"
#include "ui/gameplay/hud/INotificableButton.h"

namespace tindrel::di {
class SignalBus;
}

namespace tindrel {

// Hands every badge signal to every badge-aware button, in binding order.
class NotificableGameplayHudController final : public IGameplayHudElement {
public:
    using Interfaces = di::Types<IGameplayHudElement>;
    using Deps = di::Inject<di::SignalBus, di::All<INotificableButton>>;
    NotificableGameplayHudController(std::shared_ptr<di::SignalBus> signalBus,
                                     std::vector<std::shared_ptr<INotificableButton>> buttons);

    void Initialize() override;
    void Dispose() override { _subscription.Dispose(); }
    void Show() override {}
    void Hide() override {}

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::vector<std::shared_ptr<INotificableButton>> _buttons;
    rx::Disposable _subscription;
};

}  // namespace tindrel
