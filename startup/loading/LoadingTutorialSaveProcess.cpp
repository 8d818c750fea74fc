/*
 * Starts the tutorial record's load and drops its result, so the step ends whatever the answer
 * holds.
 */
#include "startup/loading/LoadingTutorialSaveProcess.h"

#include <utility>

namespace tindrel {

void LoadingTutorialSaveProcess::Load(std::function<void()> onLoaded) {
    _tutorialSaveLoader->Load([onLoaded = std::move(onLoaded)](const LoadResult<TutorialSaveVo>&) { onLoaded(); },
                              _isRemote);
}

}  // namespace tindrel
