#include "startup/loading/LoadingPlayerProfileProcess.h"

#include <utility>

namespace tindrel {

void LoadingPlayerProfileProcess::Do(std::function<void()> onComplete) {
    _progress = 0.1f;
    _migratableLoader->Load(
        [this, onComplete = std::move(onComplete)](const LoadResult<PlayerMigratable>&) {
            _progress = 0.2f;
            onComplete();
        },
        _isRemote);
}

}  // namespace tindrel
