#pragma once

#include "local-backend/service/RequestHandler.h"

namespace tindrel::localbackend {

// App-store purchases. The client's store sends each transaction with the
// player's token; the server credits the product from its own catalogue, once
// per transaction, and answers with the purchase's id. A transaction sent again
// by the same player is answered with the same id and credits nothing more.
class StoreRequests : public RequestHandler {
public:
    explicit StoreRequests(const RequestHandler& request) : RequestHandler(request) {}

    // {"Token", "ProductId", "TransactionId"} -> {"Status", "PurchaseId"}.
    Outcome Purchase();
};

// The longest store transaction id the server keeps.
inline constexpr std::size_t MaxTransactionIdLength = 128;

}  // namespace tindrel::localbackend
