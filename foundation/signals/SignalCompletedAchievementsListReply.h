#pragma once

#include <utility>

#include "webapi/records/CompletedAchievementsReply.h"

namespace tindrel {

// The backend's completed achievements: fired by ValtorApiManager; heard by AchievementManager.
struct SignalCompletedAchievementsListReply {
    CompletedAchievementsReply Reply;

    SignalCompletedAchievementsListReply() = default;
    explicit SignalCompletedAchievementsListReply(CompletedAchievementsReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
