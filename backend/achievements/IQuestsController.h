#pragma once

#include <string>

#include "webapi/records/Achievement.h"

namespace tindrel {

// The achievement rows of the quests-and-achievements window.
class IQuestsController {
public:
    virtual ~IQuestsController() = default;
    // Adds the achievement's row.
    virtual void CreateAchievements(const Achievement& achievement) = 0;
    // Removes the achievement's row.
    virtual void DeleteAchievement(const std::string& key) = 0;
    // The row follows the achievement's counters from now on.
    virtual void SubscribeAchievement(const std::string& key) = 0;
    // The row shows its claim button.
    virtual void OnAchievementClaim(const std::string& key) = 0;
    // One claim fewer is waiting.
    virtual void OnAchievementComplete() = 0;
};

}  // namespace tindrel
