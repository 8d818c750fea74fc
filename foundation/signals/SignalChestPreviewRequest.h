#pragma once

#include <cstdint>

namespace tindrel {

struct SignalChestPreviewRequest {
    int32_t ChestLevel = 0;

    SignalChestPreviewRequest() = default;
    explicit SignalChestPreviewRequest(int32_t chestLevel) : ChestLevel(chestLevel) {}
};

}  // namespace tindrel
