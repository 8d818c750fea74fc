#include "platform/sdk/notifications/ScheduledNotifications.h"

#include <algorithm>
#include <utility>

namespace tindrel::sdk {

ScheduledNotifications::ScheduledNotifications(std::function<int64_t()> nowMilliseconds)
    : _now(std::move(nowMilliseconds)) {}

bool ScheduledNotifications::SendCustom(const LocalNotificationParams& params) {
    const int64_t due = _now() + params.Delay.Ticks() / core::TicksPerMillisecond;
    auto same = std::find_if(_pending.begin(), _pending.end(),
                             [&](const ScheduledNotification& n) { return n.Params.Id == params.Id; });
    if (same != _pending.end()) {
        *same = {params, due};
        return true;
    }
    if (_pending.size() >= MaxPending) return false;
    _pending.push_back({params, due});
    return true;
}

void ScheduledNotifications::Cancel(int32_t id) {
    std::erase_if(_pending, [id](const ScheduledNotification& n) { return n.Params.Id == id; });
}

const ScheduledNotification* ScheduledNotifications::Find(int32_t id) const {
    auto found = std::find_if(_pending.begin(), _pending.end(),
                              [id](const ScheduledNotification& n) { return n.Params.Id == id; });
    return found != _pending.end() ? &*found : nullptr;
}

std::vector<ScheduledNotification> ScheduledNotifications::Due() const {
    const int64_t now = _now();
    std::vector<ScheduledNotification> due;
    for (const auto& n : _pending) {
        if (n.DueMilliseconds <= now) due.push_back(n);
    }
    return due;
}

bool ScheduledNotifications::Tap(int32_t id) {
    const ScheduledNotification* found = Find(id);
    if (found == nullptr) return false;
    _opened = found->Params.CallbackData;
    Cancel(id);
    return true;
}

std::optional<std::string> ScheduledNotifications::TakeOpenedCallbackData() {
    return std::exchange(_opened, std::nullopt);
}

}  // namespace tindrel::sdk
