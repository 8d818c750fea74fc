#pragma once

#include <cstdint>

namespace tindrel {

struct SignalScheduleOfflineEarningsNotification {
    int32_t MaxOfflineTime = 0;

    SignalScheduleOfflineEarningsNotification() = default;
    explicit SignalScheduleOfflineEarningsNotification(int32_t maxOfflineTime) : MaxOfflineTime(maxOfflineTime) {}
};

}  // namespace tindrel
