#pragma once

#include "platform/ui/scene/Vector2.h"

namespace tindrel::ui {

// Where a touch is in its life during the current frame.
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One pointer held on the screen (a finger or a mouse button), as the frame sees it.
struct Touch {
    int FingerId = 0;
    Vector2 Position;  // screen pixels, y upwards
    TouchPhase Phase = TouchPhase::Began;
};

}  // namespace tindrel::ui
