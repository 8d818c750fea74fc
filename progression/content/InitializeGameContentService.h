#pragma once

#include <memory>

#include "progression/content/IGameContentUnlockedService.h"
#include "progression/content/IInitializeGameContentService.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Runs the start-up announcement of unlocked content once, after every other
// game-scene service has initialized (it is bound with a late execution order).
class InitializeGameContentService final : public IInitializeGameContentService, public di::IInitializable {
public:
    using Deps = di::Inject<IGameContentUnlockedService>;
    static constexpr int ExecutionOrder = 999;

    explicit InitializeGameContentService(std::shared_ptr<IGameContentUnlockedService> gameContentUnlockedService);

    void Initialize() override;

private:
    std::shared_ptr<IGameContentUnlockedService> _gameContentUnlockedService;
};

}  // namespace tindrel
