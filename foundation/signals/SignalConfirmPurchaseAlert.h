#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace tindrel {

// Asks the player to confirm a purchase at that price; SuccessCallback runs only on confirmation.
struct SignalConfirmPurchaseAlert {
    int64_t ValtorPrice = 0;
    std::function<void()> SuccessCallback;

    SignalConfirmPurchaseAlert() = default;
    SignalConfirmPurchaseAlert(int64_t valtorPrice, std::function<void()> successCallback)
        : ValtorPrice(valtorPrice), SuccessCallback(std::move(successCallback)) {}
};

}  // namespace tindrel
