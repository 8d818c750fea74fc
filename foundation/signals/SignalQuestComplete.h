#pragma once

#include <string>
#include <utility>

namespace tindrel {

// The player claims a daily task; the backend facade turns it into a task-completion request.
// Minimal: its declaration and senders come with the quests and analytics work.
struct SignalQuestComplete {
    std::string Key;

    SignalQuestComplete() = default;
    explicit SignalQuestComplete(std::string key) : Key(std::move(key)) {}
};

}  // namespace tindrel
