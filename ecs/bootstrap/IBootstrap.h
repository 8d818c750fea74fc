#pragma once

#include "platform/di/Hooks.h"

namespace tindrel {

// What the loading pipeline needs of a bootstrap: stop its frame work, or empty
// its contexts and initialize it again on the way back to the menu.
class IBootstrap : public di::IInitializable, public di::IDisposeHook {
public:
    virtual void Pause(bool isPaused) = 0;
    virtual void Reset() = 0;
};

}  // namespace tindrel
