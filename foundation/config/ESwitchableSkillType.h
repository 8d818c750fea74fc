/*
 * Numbers the switchable skills, with 0 kept for None.
 */
#pragma once

#include <cstdint>

namespace tindrel {

enum class ESwitchableSkillType : int32_t {
    None = 0,
    AutoMerge = 1,
};

}  // namespace tindrel
