#pragma once

#include <string>
#include <utility>

namespace tindrel {

// The backend accepted the exchange with that key.
struct SignalExchangeCompleted {
    std::string Key;

    SignalExchangeCompleted() = default;
    explicit SignalExchangeCompleted(std::string key) : Key(std::move(key)) {}
};

}  // namespace tindrel
