/*
 * Refuses a null camera on construction, so the forwarding methods can dereference it unchecked.
 */
#include "platform/ui/camera/ACameraView.h"

#include "platform/core/Throw.h"

namespace tindrel::ui {

ACameraView::ACameraView(std::shared_ptr<ui::Camera> camera) : _camera(std::move(camera)) {
    if (!_camera) core::ThrowArgumentNullException("camera");
}

}  // namespace tindrel::ui
