#pragma once

#include "platform/ecs/ISystem.h"

namespace tindrel {

// Runs in the GUI-render hook.
class IGuiSystem : public virtual ecs::ISystem {
public:
    virtual void Gui() = 0;
};

}  // namespace tindrel
