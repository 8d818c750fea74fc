#pragma once

#include <memory>

#include "backend/connection/IKeepAliveService.h"
#include "foundation/interfaces/ILoadLevelService.h"
#include "foundation/content/settings/IGameSettingsDatabase.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/di/Fwd.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

// Pings the backend every KeepAliveFrequency seconds while the game scene runs.
// A failed ping covers the game with the reconnect pop-up; with
// KeepAliveAttemptsAmount = N, failure N + 1 in a row returns to the menu and
// pinging stops there; a good ping removes the pop-up and starts the count anew.
class KeepAliveService final : public IKeepAliveService, public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, ILoadLevelService, IValtorApiManager, IGameSettingsDatabase, rx::Scheduler>;

    static constexpr const char* ReconnectWindow = "ReconnectWindow";

    KeepAliveService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<ILoadLevelService> loadLevelService,
                     std::shared_ptr<IValtorApiManager> valtorApiManager,
                     std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase,
                     std::shared_ptr<rx::Scheduler> scheduler);

    void Initialize() override;
    void Dispose() override;

private:
    void OnKeepAlive(bool isServerEnable);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ILoadLevelService> _loadLevelService;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<IGameSettingsDatabase> _gameSettingsDatabase;
    std::shared_ptr<rx::Scheduler> _scheduler;
    int _attemptCount = 0;
    bool _isReconnectWindowOpened = false;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
