#pragma once

namespace tindrel {

// Marks the controller that asks the player to confirm a hard-currency purchase.
class IConfirmPurchaseController {
public:
    virtual ~IConfirmPurchaseController() = default;
};

}  // namespace tindrel
