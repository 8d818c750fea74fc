#pragma once

#include <string>
#include <utility>

namespace tindrel {

// The player claims a daily task; the backend facade turns it into a task-completion request.
struct SignalQuestComplete {
    std::string Key;

    SignalQuestComplete() = default;
    explicit SignalQuestComplete(std::string key) : Key(std::move(key)) {}
};

}  // namespace tindrel
