#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "foundation/content/economy/LevelModel.h"
#include "foundation/profile/PlayerProfile.h"

namespace tindrel {

// The profile reached a new level: fired by LevelsManager; heard by HangarsLevelManager and LevelUpRewardService.
struct SignalLevelUp {
    tindrel::LevelModel LevelModel;
    int32_t PreviousLevel = 0;
    std::shared_ptr<tindrel::PlayerProfile> Profile;

    SignalLevelUp() = default;
    SignalLevelUp(tindrel::LevelModel levelModel, int32_t previousLevel,
                  std::shared_ptr<tindrel::PlayerProfile> profile)
        : LevelModel(std::move(levelModel)), PreviousLevel(previousLevel), Profile(std::move(profile)) {}
};

}  // namespace tindrel
