#pragma once

#include <memory>

#include "monetisation/notifications/INotificationDataFactory.h"
#include "monetisation/notifications/NotificationSettings.h"
#include "platform/di/Inject.h"

namespace tindrel {

// The large icon every notification shows.
struct NotificationLargeIcon {
    static constexpr const char* AppIcon = "app_icon";
};

// The plug-in's parameters of one notification: the texts and callback data
// given, the options of the settings asset, the app icon as large icon.
class AndroidNotificationDataFactory final : public INotificationDataFactory {
public:
    using Deps = di::Inject<NotificationSettings>;

    explicit AndroidNotificationDataFactory(std::shared_ptr<NotificationSettings> settings)
        : _settings(std::move(settings)) {}

    sdk::LocalNotificationParams Create(int32_t id, core::TimeSpan delay, const std::string& header,
                                        const std::string& description, const std::string& callbackData) override;

private:
    std::shared_ptr<NotificationSettings> _settings;
};

}  // namespace tindrel
