#pragma once

#include <string>

namespace tindrel {

// How a store purchase ended; the game credits it only when both flags are set.
struct PurchaseResult {
    std::string ProductId;
    bool Success = false;
    bool IsCreditNeeded = false;
};

}  // namespace tindrel
