#pragma once

#include <utility>
#include <vector>

#include "webapi/records/Exchange.h"

namespace tindrel {

// The exchanges the backend offers.
struct SignalExchangeStore {
    std::vector<Exchange> Exchanges;

    SignalExchangeStore() = default;
    explicit SignalExchangeStore(std::vector<Exchange> exchanges) : Exchanges(std::move(exchanges)) {}
};

}  // namespace tindrel
