#pragma once

#include <memory>
#include <vector>

#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/gameplay/hud/IContentUnlockable.h"
#include "ui/gameplay/hud/IGameplayHudElement.h"

namespace tindrel::di {
class SignalBus;
}

namespace tindrel {

// Hands every content unlock to every content-aware element, in binding order.
class UnlockableGameplayHudController final : public IGameplayHudElement {
public:
    using Interfaces = di::Types<IGameplayHudElement>;
    using Deps = di::Inject<di::SignalBus, di::All<IContentUnlockable>>;
    UnlockableGameplayHudController(std::shared_ptr<di::SignalBus> signalBus,
                                    std::vector<std::shared_ptr<IContentUnlockable>> unlockables);

    void Initialize() override;
    void Dispose() override { _subscription.Dispose(); }
    void Show() override {}
    void Hide() override {}

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::vector<std::shared_ptr<IContentUnlockable>> _unlockables;
    rx::Disposable _subscription;
};

}  // namespace tindrel
