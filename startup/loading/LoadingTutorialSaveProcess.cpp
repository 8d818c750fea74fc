#include "startup/loading/LoadingTutorialSaveProcess.h"

#include <utility>

namespace tindrel {

void LoadingTutorialSaveProcess::Do(std::function<void()> onComplete) {
    _progress = 0.21f;
    _tutorialSaveLoader->Load(
        [this, onComplete = std::move(onComplete)](const LoadResult<TutorialSaveVo>&) {
            _progress = 0.3f;
            onComplete();
        },
        _isRemote);
}

}  // namespace tindrel
