#pragma once

#include <cstdint>

namespace tindrel {

// A unit of that level was made: fired by DragResolver, BoxsService and ShopService; counted by GameEventsCollector.
struct SignalGetUnit {
    int32_t Level = 0;

    SignalGetUnit() = default;
    explicit SignalGetUnit(int32_t level) : Level(level) {}
};

}  // namespace tindrel
