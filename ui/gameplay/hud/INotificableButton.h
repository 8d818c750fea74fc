#pragma once

namespace tindrel {

struct SignalNotificationImage;

// A HUD button with a "new" badge: every badge signal is handed to it, and it
// follows those of its own place.
class INotificableButton {
public:
    virtual ~INotificableButton() = default;
    virtual void Notification(const SignalNotificationImage& signal) = 0;
};

}  // namespace tindrel
