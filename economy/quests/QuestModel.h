#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "webapi/records/WebApiEnums.h"

namespace tindrel {

// One counter target of a quest. Once done it stays done, even if the counter drops.
struct QuestEvent {
    std::string Key;
    EventLifeType LifeType = EventLifeType::PlayerLife;
    int32_t Count = 0;
    bool IsDone = false;
};

// A quest of the day's list. IsWaitComplete: every event is done and the claim
// was offered; IsCompleted: claimed, or already completed on the backend.
struct QuestModel {
    std::string Key;
    std::vector<QuestEvent> Events;
    bool IsCompleted = false;
    bool IsWaitComplete = false;
    tindrel::RewardType RewardType = tindrel::RewardType::Soft;
    int32_t Reward = 0;
};

}  // namespace tindrel
