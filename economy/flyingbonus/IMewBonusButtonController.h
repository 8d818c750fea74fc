#pragma once

#include <functional>
#include <string>

namespace tindrel {

// The flying-bonus button of the gameplay screen.
class IMewBonusButtonController {
public:
    virtual ~IMewBonusButtonController() = default;
    // The callback runs on every tap of the button.
    virtual void ListenUfo(std::function<void()> onTap) = 0;
    // "Start" shows the flying bonus, "End" takes it away.
    virtual void PlayMewUfo(const std::string& trigger) = 0;
};

}  // namespace tindrel
