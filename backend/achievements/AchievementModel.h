#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "webapi/records/WebApiEnums.h"

namespace tindrel {

// One counter an achievement needs.
struct AchievementEvent {
    std::string Key;
    EventLifeType LifeType = EventLifeType::PlayerLife;
    int32_t Count = 0;
    // The counter reached Count; never reset.
    bool IsDone = false;
};

// The game's copy of one achievement of the backend's list.
struct AchievementModel {
    std::string Key;
    std::vector<AchievementEvent> Events;
    // Confirmed by the backend, or listed by it as completed.
    bool IsCompleted = false;
    // Every counter reached: the claim is offered.
    bool IsWaitComplete = false;
    tindrel::RewardType RewardType = tindrel::RewardType::Soft;
    int32_t Reward = 0;
};

}  // namespace tindrel
