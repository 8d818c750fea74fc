#pragma once

namespace tindrel {

// Minimal: completed by the shop screens work.
// What the button of an offer or membership screen runs when pressed.
class IButtonListener {
public:
    virtual ~IButtonListener() = default;
    virtual void Invoke() = 0;
};

}  // namespace tindrel
