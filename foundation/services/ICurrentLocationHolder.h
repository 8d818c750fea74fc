#pragma once

#include <cstdint>

#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace tindrel {

// The current level location. A subscriber gets the current value at once and
// then every change; the level-locations service sets it, force-notifying, when
// the game scene starts.
class ICurrentLocationHolder {
public:
    virtual ~ICurrentLocationHolder() = default;
    virtual const rx::IReadOnlyReactiveProperty<int32_t>& Level() const = 0;
};

}  // namespace tindrel
