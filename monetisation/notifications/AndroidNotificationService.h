/*
 * Declares the INotificationService that joins a parameter factory to the plug-in holding the
 * pending notifications. It keeps no list of its own: ids come from the caller, who must remember
 * them to cancel later.
 */
#pragma once

#include <memory>

#include "monetisation/notifications/INotificationDataFactory.h"
#include "monetisation/notifications/INotificationService.h"
#include "platform/di/Inject.h"
#include "platform/sdk/notifications/ScheduledNotifications.h"

namespace tindrel {

// The notification rules' side of the phone's notification list.
class AndroidNotificationService final : public INotificationService {
public:
    using Deps = di::Inject<sdk::ScheduledNotifications, INotificationDataFactory>;

    AndroidNotificationService(std::shared_ptr<sdk::ScheduledNotifications> plugin,
                               std::shared_ptr<INotificationDataFactory> factory)
        : _plugin(std::move(plugin)), _factory(std::move(factory)) {}

    void Schedule(int32_t id, core::TimeSpan delay, const std::string& header, const std::string& description,
                  const std::string& callbackData) override;
    // Taken by reference because the list is emptied after its ids are cancelled; a caller that
    // still needs them must keep a copy.
    void Cancel(std::vector<int32_t>& ids) override;
    void Initialize() override;
    std::optional<std::string> GetNotificationCallbackData() override;

private:
    std::shared_ptr<sdk::ScheduledNotifications> _plugin;
    std::shared_ptr<INotificationDataFactory> _factory;
};

}  // namespace tindrel
