#pragma once

#include <cstdint>

#include "local-backend/service/RequestHandler.h"

namespace tindrel::localbackend {

// Hard currency, science and the site balance: the wheel, withdrawals,
// deposits and purchases.
class WalletRequests : public RequestHandler {
public:
    explicit WalletRequests(const RequestHandler& request) : RequestHandler(request) {}

    Outcome SpinWheel();
    Outcome SpinStats();
    Outcome ExchangeHardToValtor();
    Outcome Deposit();
    Outcome BuyProduct();
    Outcome SiteBalance();

private:
    std::int64_t AdSpinsUsedToday();
};

}  // namespace tindrel::localbackend
