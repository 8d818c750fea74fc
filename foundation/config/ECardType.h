/*
 * Gives the card types fixed 32-bit numbers; 0 is Coach, not an empty value.
 */
#pragma once

#include <cstdint>

namespace tindrel {

enum class ECardType : int32_t {
    Coach = 0,
    Artifact = 1,
};

}  // namespace tindrel
