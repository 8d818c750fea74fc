#pragma once

#include <cstdint>

namespace tindrel {

// Experience won by a merge: fired by DragResolver; heard by LevelsManager, which raises the profile level.
struct SignalAddExperience {
    int64_t Experience = 0;

    SignalAddExperience() = default;
    explicit SignalAddExperience(int64_t experience) : Experience(experience) {}
};

}  // namespace tindrel
