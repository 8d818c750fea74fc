#pragma once

#include "platform/core/DateTime.h"

namespace tindrel {

struct SignalFreeSpinsAvailableIn {
    core::DateTime NextSpintTime;

    SignalFreeSpinsAvailableIn() = default;
    explicit SignalFreeSpinsAvailableIn(core::DateTime nextSpintTime) : NextSpintTime(nextSpintTime) {}
};

}  // namespace tindrel
