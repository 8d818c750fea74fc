#pragma once

#include <cstdint>
#include <string>

#include "platform/core/TimeSpan.h"

namespace tindrel {

class INotificationsManager {
public:
    virtual ~INotificationsManager() = default;
    // Subscribes the rules to their signals.
    virtual void Listen() = 0;
    // Schedules one notification; its new id.
    virtual int32_t SendAlert(core::TimeSpan delay, const std::string& header, const std::string& text,
                              const std::string& callbackData) = 0;
};

}  // namespace tindrel
