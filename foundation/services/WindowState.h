#pragma once

#include <string>

namespace tindrel {

// The window in focus, kept up to date by the window framework. The board's
// automatic actions run only while it is "GameplayHud".
class WindowState {
public:
    static constexpr const char* GameplayHud = "GameplayHud";

    std::string Name;
};

}  // namespace tindrel
