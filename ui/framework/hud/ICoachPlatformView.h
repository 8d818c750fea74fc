#pragma once

#include "platform/ui/scene/Vector3.h"

namespace tindrel {

// The coach platform of the game world, as the HUD's coach markers follow it.
class ICoachPlatformView {
public:
    virtual ~ICoachPlatformView() = default;
    // World positions of the platform and of its activation button.
    virtual ui::Vector3 GetCoachPlatformPosition() const = 0;
    virtual ui::Vector3 GetActiveButtonPosition() const = 0;
};

}  // namespace tindrel
