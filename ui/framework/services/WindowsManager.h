#pragma once

#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/engine/IApplication.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// Opens the game scene's first window, the gameplay HUD, and reports the
// application's focus changes as SignalAppFocus.
class WindowsManager final : public di::IInitializable, public di::IDisposeHook {
public:
    static constexpr const char* GameplayHudWindow = "GameplayHudWindow";

    using Deps = di::Inject<di::SignalBus, engine::IApplication>;

    WindowsManager(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<engine::IApplication> application);

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<engine::IApplication> _application;
    rx::Disposable _focusSubscription;
};

}  // namespace tindrel
