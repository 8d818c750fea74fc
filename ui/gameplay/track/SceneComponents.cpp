/*
 * Fits the game camera to the screen's shape and lets callers listen for a button's press.
 */
#include "ui/gameplay/track/SceneComponents.h"

#include <algorithm>

namespace tindrel {

void CameraSizeCorrection::Start(ui::Camera& gameCamera) const {
    // With the default values an aspect of 0.5 gives 1.125 times 5, or 5.625, while a wider screen
    // stays at 5.
    gameCamera.OrthographicSize = std::max(ViewportRectW / gameCamera.Aspect(), 1.0f) * DefaultSize;
}

rx::Disposable ButtonBehaviour::Subscribe(std::function<void()> callback) const {
    return _command.Subscribe(std::move(callback));
}

}  // namespace tindrel
