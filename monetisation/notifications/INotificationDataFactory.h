/*
 * Describes how an alert's id, delay, texts and callback data become the plug-in's parameters, so
 * that the sending service needs no settings itself.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/TimeSpan.h"
#include "platform/sdk/notifications/LocalNotificationParams.h"

namespace tindrel {

class INotificationDataFactory {
public:
    virtual ~INotificationDataFactory() = default;
    virtual sdk::LocalNotificationParams Create(int32_t id, core::TimeSpan delay, const std::string& header,
                                                const std::string& description, const std::string& callbackData) = 0;
};

}  // namespace tindrel
