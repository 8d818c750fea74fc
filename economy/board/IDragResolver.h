#pragma once

#include <cstdint>
#include <memory>

#include "foundation/items/Unit.h"

namespace tindrel {

// What a drag on the board does to the player's state.
class IDragResolver {
public:
    virtual ~IDragResolver() = default;
    virtual bool CanBeDragged(int32_t hangarIndex) = 0;
    // Merge the dragged unit into the target, or swap the two.
    virtual void ResolveDrag(const std::shared_ptr<Unit>& dragged, const std::shared_ptr<Unit>& target) = 0;
    // The trash bin.
    virtual void Remove(const std::shared_ptr<Unit>& unit) = 0;
    // The runway: on or off the track.
    virtual void Use(const std::shared_ptr<Unit>& unit) = 0;
    // Onto an empty hangar.
    virtual void Move(int32_t source, int32_t target) = 0;
};

}  // namespace tindrel
