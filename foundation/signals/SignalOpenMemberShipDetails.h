#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace tindrel {

// Kept for the vocabulary's completeness: no container declares it, nothing fires or hears it.
struct SignalOpenMemberShipDetails {
    int32_t StatusId = 0;
    std::string ProductId;

    SignalOpenMemberShipDetails() = default;
    SignalOpenMemberShipDetails(int32_t statusId, std::string productId)
        : StatusId(statusId), ProductId(std::move(productId)) {}
};

}  // namespace tindrel
