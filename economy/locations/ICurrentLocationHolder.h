#pragma once

#include <cstdint>

#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace tindrel {

// The player's current level location and its income multiplier.
class ICurrentLocationHolder {
public:
    virtual ~ICurrentLocationHolder() = default;
    virtual const rx::IReadOnlyReactiveProperty<int32_t>& Level() const = 0;
    virtual void Level(int32_t level) = 0;
    virtual const rx::IReadOnlyReactiveProperty<int64_t>& Multiplier() const = 0;
    virtual void Multiplier(int64_t multiplier) = 0;
};

}  // namespace tindrel
