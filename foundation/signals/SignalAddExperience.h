#pragma once

#include <cstdint>

namespace tindrel {

struct SignalAddExperience {
    int64_t Experience = 0;

    SignalAddExperience() = default;
    explicit SignalAddExperience(int64_t experience) : Experience(experience) {}
};

}  // namespace tindrel
