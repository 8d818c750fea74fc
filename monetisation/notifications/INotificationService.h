#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/TimeSpan.h"

namespace tindrel {

// The phone's local notifications, as the notification rules use them.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    virtual void Schedule(int32_t id, core::TimeSpan delay, const std::string& header, const std::string& description,
                          const std::string& callbackData) = 0;
    // Cancels each id; the list is emptied.
    virtual void Cancel(std::vector<int32_t>& ids) = 0;
    virtual void Initialize() = 0;
    // The callback data of the notification that opened the app, if one did.
    virtual std::optional<std::string> GetNotificationCallbackData() = 0;
};

}  // namespace tindrel
