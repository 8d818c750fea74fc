#pragma once

#include <cstdint>

namespace tindrel {

// Schedule the offline-earnings alert: fired by OfflineEarningManager on focus loss; heard by the notifications.
struct SignalScheduleOfflineEarningsNotification {
    int32_t MaxOfflineTime = 0;

    SignalScheduleOfflineEarningsNotification() = default;
    explicit SignalScheduleOfflineEarningsNotification(int32_t maxOfflineTime) : MaxOfflineTime(maxOfflineTime) {}
};

}  // namespace tindrel
