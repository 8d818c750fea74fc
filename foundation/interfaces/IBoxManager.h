#pragma once

#include <cstdint>
#include <memory>

#include "foundation/items/Box.h"
#include "foundation/items/BoxType.h"
#include "foundation/profile/PlayerProfile.h"

namespace tindrel {

// The entry point of the box queue and of the placed boxes.
class IBoxManager {
public:
    virtual ~IBoxManager() = default;
    // Queues a new box of the type; the drop rule chooses the unit it carries.
    virtual std::shared_ptr<Box> AddBoxQueue(PlayerProfile& profile, BoxType type) = 0;
    // Queues a new box that opens into that unit model.
    virtual std::shared_ptr<Box> AddBoxQueue(PlayerProfile& profile, int32_t unitModelId, BoxType type) = 0;
    // Appends the box to the placed boxes; no signal.
    virtual void AddBox(PlayerProfile& profile, std::shared_ptr<Box> box) = 0;
};

}  // namespace tindrel
