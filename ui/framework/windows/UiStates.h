#pragma once

namespace tindrel {

struct UiControllerState {
    bool IsActive = false;
    bool InFocus = false;
    // The controller's place within its window for this activation, 0 = topmost.
    int Order = 0;
};

struct UiWindowState {
    bool IsActive = false;
    bool InFocus = false;
};

}  // namespace tindrel
