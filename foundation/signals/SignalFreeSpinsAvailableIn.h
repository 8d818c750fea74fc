#pragma once

#include "platform/core/DateTime.h"

namespace tindrel {

// When the next free spin comes: fired by the fortune wheel; heard by the notification service.
struct SignalFreeSpinsAvailableIn {
    core::DateTime NextSpintTime;

    SignalFreeSpinsAvailableIn() = default;
    explicit SignalFreeSpinsAvailableIn(core::DateTime nextSpintTime) : NextSpintTime(nextSpintTime) {}
};

}  // namespace tindrel
