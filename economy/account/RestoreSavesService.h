#pragma once

#include <functional>
#include <memory>

#include "economy/account/IRestoreSavesService.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/persistence/RemoteBackupState.h"
#include "foundation/storage/IDataService.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

struct SignalRetrieveServerProgress;

// Settles once per device whether a remote copy of the progress exists. A
// failed check leaves the question open for the next login and turns remote
// backups off for the run (through the shared backup state, which the save
// loaders also obey).
class RestoreSavesService final : public IRestoreSavesService, public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, IDataService, IValtorApiManager, RemoteBackupState>;

    RestoreSavesService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IDataService> dataService,
                        std::shared_ptr<IValtorApiManager> valtorApiManager,
                        std::shared_ptr<RemoteBackupState> backupState);

    bool IsCanBackUp() override;
    void CheckProgress(std::function<void(bool)> callback) override;

    void Initialize() override;
    void Dispose() override;

private:
    void OnRetrieveResult(const SignalRetrieveServerProgress& signal);
    void SetRestored();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IDataService> _dataService;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<RemoteBackupState> _backupState;
    rx::Disposable _disposable;
    std::function<void(bool)> _onComplete;
};

}  // namespace tindrel
