#pragma once

#include <memory>

#include "foundation/items/Box.h"
#include "foundation/items/BoxType.h"
#include "foundation/profile/PlayerProfile.h"

namespace tindrel {

// Boxes standing in hangars and waiting in the queue. Declared with what the
// profile rebuild uses; the economy's manager adds its other operations.
class IBoxManager {
public:
    virtual ~IBoxManager() = default;
    virtual void AddBox(std::shared_ptr<Box> box) = 0;
    // Queues a new box of the type; its unit and Uid are chosen anew.
    virtual void AddBoxQueue(PlayerProfile& profile, BoxType type) = 0;
};

}  // namespace tindrel
