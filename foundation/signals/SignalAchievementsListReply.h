#pragma once

#include <utility>

#include "webapi/records/AchievementsReply.h"

namespace tindrel {

// The backend's achievement list: fired by ValtorApiManager; heard by AchievementManager.
struct SignalAchievementsListReply {
    AchievementsReply Reply;

    SignalAchievementsListReply() = default;
    explicit SignalAchievementsListReply(AchievementsReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
