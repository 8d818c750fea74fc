#pragma once

#include <functional>
#include <string>

namespace tindrel::sdk {

// One store transaction handed to the backend that credits it.
struct CheckoutRequest {
    std::string ProductId;
    std::string TransactionId;
    // The player's account at the backend (its login token); never logged.
    std::string AccountToken;
};

// The backend's answer: a purchase id when it credited (or had credited) the
// transaction; otherwise none, with why.
struct CheckoutResult {
    bool Accepted = false;
    std::string PurchaseId;
    std::string Error;
};

// Where the store's payments are settled.
class IStoreCheckout {
public:
    virtual ~IStoreCheckout() = default;
    // The completion runs on the main thread, later than the call.
    virtual void Checkout(const CheckoutRequest& request, std::function<void(const CheckoutResult&)> completion) = 0;
};

}  // namespace tindrel::sdk
