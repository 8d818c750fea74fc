#pragma once

#include <functional>
#include <memory>

#include "foundation/persistence/PlayerPersistence.h"
#include "foundation/persistence/RemoteBackupState.h"
#include "foundation/serialization/models/PlayerMigratable.h"
#include "foundation/utils/IHolder.h"
#include "startup/loading/SavedObjectLoadProcess.h"

namespace tindrel {

// Loads the save document, from the backend or from the phone. A local load
// also asks for the backend's copy and takes that one when it was saved later
// (a run whose local saves failed went on backing up), so a stale local copy
// is never backed up over it; when the backend's copy cannot be read, remote
// backups stay off for the run.
class LoadingPlayerProfileProcess final : public SavedObjectLoadProcess {
public:
    LoadingPlayerProfileProcess(std::shared_ptr<IPlayerMigratableLoader> migratableLoader, bool isRemote,
                                std::shared_ptr<IPlayerMigratableDaoHolder> daoHolder,
                                std::shared_ptr<IHolder<PlayerMigratable>> documentHolder,
                                std::shared_ptr<RemoteBackupState> backupState)
        : SavedObjectLoadProcess("Loading.Process.LoadingPlayerProfile", 0.1f, 0.2f),
          _migratableLoader(std::move(migratableLoader)),
          _isRemote(isRemote),
          _daoHolder(std::move(daoHolder)),
          _documentHolder(std::move(documentHolder)),
          _backupState(std::move(backupState)) {}

protected:
    void Load(std::function<void()> onLoaded) override;

private:
    void KeepNewer(const std::shared_ptr<PlayerMigratable>& local, const LoadResult<PlayerMigratable>& remote);

    std::shared_ptr<IPlayerMigratableLoader> _migratableLoader;
    bool _isRemote;
    std::shared_ptr<IPlayerMigratableDaoHolder> _daoHolder;
    std::shared_ptr<IHolder<PlayerMigratable>> _documentHolder;
    std::shared_ptr<RemoteBackupState> _backupState;
};

}  // namespace tindrel
