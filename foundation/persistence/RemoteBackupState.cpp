/*
 * Latches remote backups off: the first call stores its reason and logs a warning, and later calls
 * change nothing.
 */
#include "foundation/persistence/RemoteBackupState.h"

#include "platform/core/Log.h"

namespace tindrel {

void RemoteBackupState::DisableBackUp(std::string_view reason) {
    if (!_isCanBackUp) return;
    _isCanBackUp = false;
    _reason = reason;
    core::Log::Warning("RemoteBackupState", std::string("Remote backups are off for this run: ").append(reason));
}

}  // namespace tindrel
