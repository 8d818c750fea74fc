#pragma once

#include <string>
#include <utility>

namespace tindrel {

struct SignalSendError {
    std::string Condition;
    std::string StackTrace;

    SignalSendError() = default;
    SignalSendError(std::string condition, std::string stackTrace)
        : Condition(std::move(condition)), StackTrace(std::move(stackTrace)) {}
};

}  // namespace tindrel
