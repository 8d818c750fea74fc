#pragma once

#include <utility>

#include "webapi/records/TasksReply.h"

namespace tindrel {

// The backend's daily task list arrived.
struct SignalQuestsReply {
    TasksReply Reply;

    SignalQuestsReply() = default;
    explicit SignalQuestsReply(TasksReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
