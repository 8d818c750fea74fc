#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/notifications/LocalNotificationParams.h"

namespace tindrel::sdk {

// A notification waiting in the stand-in's list.
struct ScheduledNotification {
    LocalNotificationParams Params;
    // When it shows, in the milliseconds of the clock the list was given.
    int64_t DueMilliseconds = 0;
};

// The local-notification stand-in: a list of scheduled notifications on a
// clock the caller gives (the game's, not the machine's), so what is due and
// when can be read and moved by hand. Nothing is shown; a tap is played with
// Tap, after which the app reads the callback data once.
class ScheduledNotifications {
public:
    // The most notifications pending at once; the phone's own limit is of this order.
    static constexpr std::size_t MaxPending = 64;

    explicit ScheduledNotifications(std::function<int64_t()> nowMilliseconds);

    // Due at now + delay; one with the same id is replaced. False, and nothing
    // kept, when MaxPending are already waiting.
    bool SendCustom(const LocalNotificationParams& params);
    // Nothing happens for an id that is not pending.
    void Cancel(int32_t id);

    const std::vector<ScheduledNotification>& Pending() const { return _pending; }
    const ScheduledNotification* Find(int32_t id) const;
    // The pending notifications whose time has come by the clock.
    std::vector<ScheduledNotification> Due() const;

    // The player taps a pending notification: it leaves the list and opens
    // the app. False for an id that is not pending.
    bool Tap(int32_t id);
    // The callback data of the notification that opened the app, once.
    std::optional<std::string> TakeOpenedCallbackData();

private:
    std::function<int64_t()> _now;
    std::vector<ScheduledNotification> _pending;
    std::optional<std::string> _opened;
};

}  // namespace tindrel::sdk
