/*
 * Numbers the statuses, with the trial and weekly forms of Silver at 0 and 5.
 */
#pragma once

#include <cstdint>

namespace tindrel {

enum class StatusType : int32_t {
    SilverTrial = 0,
    Standart = 1,
    Silver = 2,
    Gold = 3,
    Platinum = 4,
    WeeklySilver = 5,
};

}  // namespace tindrel
