#pragma once

#include <string>

namespace tindrel {

// What is on screen, one record per scene container, kept up to date by the
// window framework. The board's automatic actions run only while Name is
// "GameplayHud".
class WindowState {
public:
    static constexpr const char* GameplayHud = "GameplayHud";

    // The name of the window that last received focus.
    std::string Name;
    // True while a window change is under way.
    bool IsOpeningWindow = false;
};

}  // namespace tindrel
