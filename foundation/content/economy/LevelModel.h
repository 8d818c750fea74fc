#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

// One player level: the experience that reaches it and the reward its level-up shows.
struct LevelModel {
    int64_t Experience = 0;
    int32_t Level = 0;
    std::string Reward;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Experience", &LevelModel::Experience), json::Field("Level", &LevelModel::Level),
                            json::Field("Reward", &LevelModel::Reward));
    }
};

}  // namespace tindrel
