#pragma once

#include <string>
#include <utility>

namespace tindrel {

// An error to report: fired by the ad layer on load and playback failures; heard by the analytics collector.
struct SignalSendError {
    std::string Condition;
    std::string StackTrace;

    SignalSendError() = default;
    SignalSendError(std::string condition, std::string stackTrace)
        : Condition(std::move(condition)), StackTrace(std::move(stackTrace)) {}
};

}  // namespace tindrel
