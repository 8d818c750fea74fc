#pragma once

#include <string>
#include <utility>

namespace tindrel {

struct SignalOpenedFromNotification {
    std::string CallbackData;

    SignalOpenedFromNotification() = default;
    explicit SignalOpenedFromNotification(std::string callbackData) : CallbackData(std::move(callbackData)) {}
};

}  // namespace tindrel
