/*
 * Stores the frame of each key's last press and compares it with the current frame, so presses
 * expire without being cleared.
 */
#include "platform/ui/input/Keyboard.h"

#include "platform/core/Throw.h"

namespace tindrel::ui {

namespace {

bool IsKey(KeyCode key) { return key != KeyCode::None && static_cast<size_t>(key) < static_cast<size_t>(KeyCode::Count); }

}  // namespace

Keyboard::Keyboard(std::shared_ptr<engine::ITime> time) : _time(std::move(time)) {
    if (!_time) core::ThrowArgumentNullException("time");
}

void Keyboard::KeyDown(KeyCode key) {
    if (IsKey(key)) _pressedIn[static_cast<size_t>(key)] = _time->FrameCount();
}

bool Keyboard::GetKeyDown(KeyCode key) const {
    if (!IsKey(key)) return false;
    const int64_t frame = _pressedIn[static_cast<size_t>(key)];
    // A key never pressed holds 0, which must not match a frame count of 0.
    return frame != 0 && frame == _time->FrameCount();
}

}  // namespace tindrel::ui
