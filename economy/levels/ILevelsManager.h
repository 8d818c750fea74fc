#pragma once

#include <cstdint>

#include "foundation/profile/PlayerProfile.h"

namespace tindrel {

// The player's level, derived from the experience total; merges feed it through
// SignalAddExperience and a level-up fires SignalLevelUp.
class ILevelsManager {
public:
    virtual ~ILevelsManager() = default;

    // PlayerProfile.Level.
    virtual int32_t CurrentLevel() const = 0;
    // Takes the level and the next level's row from the profile's experience and
    // writes the level back to the profile.
    virtual void UpdateLevel(PlayerProfile& profile) = 0;
    // The share of the way from the current level's threshold to the next one's,
    // 0 to 1; 1 at the highest level.
    virtual float GetLevelProgress() const = 0;
};

}  // namespace tindrel
