#pragma once

#include <utility>

#include "webapi/records/CompletedTasksReply.h"

namespace tindrel {

// The keys of the tasks the backend already counts as completed today; forwarded
// also when that request failed, with an empty list.
struct SignalCompletedQuests {
    CompletedTasksReply Reply;

    SignalCompletedQuests() = default;
    explicit SignalCompletedQuests(CompletedTasksReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
