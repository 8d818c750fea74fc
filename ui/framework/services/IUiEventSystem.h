#pragma once

namespace tindrel {

// The scene's UI input; switched off, it lets no touch reach the UI.
class IUiEventSystem {
public:
    virtual ~IUiEventSystem() = default;
    virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace tindrel
