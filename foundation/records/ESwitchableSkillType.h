#pragma once

#include <cstdint>

namespace tindrel {

// The skills the player can switch on and off.
enum class ESwitchableSkillType : int32_t {
    None = 0,
    AutoMerge = 1,
};

}  // namespace tindrel
