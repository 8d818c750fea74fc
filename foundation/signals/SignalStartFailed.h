#pragma once

#include <string>
#include <utility>

namespace tindrel {

// The start stopped: the step it stopped in and why (the result code by name
// and number, or what did not answer). Fired by the menu's start-up flow and by
// the loading, just before the notice the player sees, for the log's last line.
struct SignalStartFailed {
    std::string Step;
    std::string Reason;

    SignalStartFailed() = default;
    SignalStartFailed(std::string step, std::string reason) : Step(std::move(step)), Reason(std::move(reason)) {}
};

}  // namespace tindrel
