#pragma once

#include <string>
#include <utility>

namespace tindrel {

// The app was opened from a notification with that data: fired by the notifications wrapper; heard by analytics.
struct SignalOpenedFromNotification {
    std::string CallbackData;

    SignalOpenedFromNotification() = default;
    explicit SignalOpenedFromNotification(std::string callbackData) : CallbackData(std::move(callbackData)) {}
};

}  // namespace tindrel
