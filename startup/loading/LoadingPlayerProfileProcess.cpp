/*
 * Loads the player's save document and settles which copy the run goes on with. A remote load is a
 * single loader call. A local load is followed by a request for the backend's copy, and KeepNewer
 * compares the two before onLoaded runs.
 */
#include "startup/loading/LoadingPlayerProfileProcess.h"

#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "LoadingPlayerProfileProcess";
}

void LoadingPlayerProfileProcess::Load(std::function<void()> onLoaded) {
    if (_isRemote) {
        // The result is not looked at: onLoaded runs on failure too, so the load is not held up
        // here.
        _migratableLoader->Load([onLoaded = std::move(onLoaded)](const LoadResult<PlayerMigratable>&) { onLoaded(); },
                                true);
        return;
    }
    _migratableLoader->Load(
        [this, onLoaded = std::move(onLoaded)](const LoadResult<PlayerMigratable>& local) {
            // An unreadable local copy has turned remote backups off already.
            if (!local.IsSuccess()) {
                onLoaded();
                return;
            }
            _daoHolder->GetRemote()->Load([this, onLoaded, document = local.Object](LoadResult<PlayerMigratable> remote) {
                KeepNewer(document, remote);
                onLoaded();
            });
        },
        false);
}

void LoadingPlayerProfileProcess::KeepNewer(const std::shared_ptr<PlayerMigratable>& local,
                                            const LoadResult<PlayerMigratable>& remote) {
    if (!remote.IsSuccess()) {
        _backupState->DisableBackUp("the backend's copy could not be compared with the local one: " + remote.Message);
        return;
    }
    // A successful load without an object leaves nothing to compare, so the local copy stands and
    // backups stay as they are.
    if (!remote.Object) return;
    // A tie keeps the local copy: with local saved at 100, a remote 100 returns here and a remote
    // 101 goes on. With no local document, the remote one is taken.
    if (local && remote.Object->SavedAt <= local->SavedAt) return;
    core::Log::Warning(Tag, "The backend's copy (saved at " + std::to_string(remote.Object->SavedAt) +
                                ") is newer than the local one (" +
                                (local ? "saved at " + std::to_string(local->SavedAt) : std::string("none")) +
                                "); it is loaded in its place");
    // Set before the save, so the run uses the newer copy even if storing it locally fails, which
    // is only logged.
    _documentHolder->SetObject(remote.Object);
    _daoHolder->GetObject()->Save(remote.Object, nullptr,
                                  [] { core::Log::Error(Tag, "The backend's copy could not be stored locally"); });
}

}  // namespace tindrel
