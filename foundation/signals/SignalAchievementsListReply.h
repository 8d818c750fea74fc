#pragma once

#include <utility>

#include "webapi/records/AchievementsReply.h"

namespace tindrel {

struct SignalAchievementsListReply {
    AchievementsReply Reply;

    SignalAchievementsListReply() = default;
    explicit SignalAchievementsListReply(AchievementsReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
