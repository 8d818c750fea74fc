/*
 * Tells listeners which badge place to switch and whether it goes on; a default-built signal holds
 * the zero-valued place, switched off.
 */
#pragma once

#include "foundation/signals/NotificationImagePlace.h"

namespace tindrel {

// A badge on or off.
struct SignalNotificationImage {
    tindrel::NotificationImagePlace Place{};
    bool IsActive = false;

    SignalNotificationImage() = default;
    SignalNotificationImage(tindrel::NotificationImagePlace place, bool isActive) : Place(place), IsActive(isActive) {}
};

}  // namespace tindrel
