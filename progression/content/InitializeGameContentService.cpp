/*
 * Forwards the Initialize call to UnlockContent, which must come after the unlock service's own
 * Initialize has cleared its tutorial list.
 */
#include "progression/content/InitializeGameContentService.h"

#include <utility>

namespace tindrel {

InitializeGameContentService::InitializeGameContentService(
    std::shared_ptr<IGameContentUnlockedService> gameContentUnlockedService)
    : _gameContentUnlockedService(std::move(gameContentUnlockedService)) {}

void InitializeGameContentService::Initialize() { _gameContentUnlockedService->UnlockContent(); }

}  // namespace tindrel
