#pragma once

#include <cstdint>

namespace tindrel {

// The chest of that location was tapped: fired by the location map; heard by the chest preview window.
struct SignalChestPreviewRequest {
    int32_t ChestLevel = 0;

    SignalChestPreviewRequest() = default;
    explicit SignalChestPreviewRequest(int32_t chestLevel) : ChestLevel(chestLevel) {}
};

}  // namespace tindrel
