/*
 * Gives the aura kinds fixed 32-bit numbers, starting with SpeedBoost at 0.
 */
#pragma once

#include <cstdint>

namespace tindrel {

enum class AuraType : int32_t {
    SpeedBoost = 0,
    Income = 1,
};

}  // namespace tindrel
