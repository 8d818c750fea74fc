#pragma once

#include <vector>

#include "economy/quests/QuestModel.h"

namespace tindrel {

// An achievement has the shape of a quest: counter targets and one reward.
using AchievementModel = QuestModel;
using AchievementEvent = QuestEvent;

// The player's achievements, followed on the game-event counters.
class IAchievementManager {
public:
    virtual ~IAchievementManager() = default;
    virtual const std::vector<AchievementModel>& GetAchievements() const = 0;
};

}  // namespace tindrel
