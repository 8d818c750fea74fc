#pragma once

#include <cstdint>

#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace tindrel {

// The current level location and its income multiplier, for every screen and
// rule that depends on them; outlives the game scene. Setting either notifies its
// observers also when the value is unchanged.
class ICurrentLocationHolder {
public:
    virtual ~ICurrentLocationHolder() = default;
    virtual const rx::IReadOnlyReactiveProperty<int32_t>& Level() const = 0;
    virtual void SetLevel(int32_t level) = 0;
    virtual const rx::IReadOnlyReactiveProperty<int64_t>& Multiplier() const = 0;
    virtual void SetMultiplier(int64_t multiplier) = 0;
};

}  // namespace tindrel
