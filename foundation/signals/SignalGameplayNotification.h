#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/FormatArg.h"

namespace tindrel {

// A short notice; Message is a localization key and Arguments fill its placeholders.
struct SignalGameplayNotification {
    std::string Message;
    std::vector<core::FormatArg> Arguments;

    SignalGameplayNotification() = default;
    explicit SignalGameplayNotification(std::string message) : Message(std::move(message)) {}
    SignalGameplayNotification(std::string message, std::vector<core::FormatArg> arguments)
        : Message(std::move(message)), Arguments(std::move(arguments)) {}
};

}  // namespace tindrel
