#pragma once

#include <utility>

#include "webapi/records/CompletedAchievementsReply.h"

namespace tindrel {

struct SignalCompletedAchievementsListReply {
    CompletedAchievementsReply Reply;

    SignalCompletedAchievementsListReply() = default;
    explicit SignalCompletedAchievementsListReply(CompletedAchievementsReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
