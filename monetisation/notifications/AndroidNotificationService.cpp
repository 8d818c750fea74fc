/*
 * Passes notification requests on to the plug-in. Schedule has the factory build the parameters
 * first, while Initialize only logs.
 */
#include "monetisation/notifications/AndroidNotificationService.h"

#include "platform/core/Log.h"

namespace tindrel {

void AndroidNotificationService::Schedule(int32_t id, core::TimeSpan delay, const std::string& header,
                                          const std::string& description, const std::string& callbackData) {
    // A refusal ends in the log: Schedule returns nothing, so NotificationsManager::SendAlert
    // hands out the id either way.
    if (!_plugin->SendCustom(_factory->Create(id, delay, header, description, callbackData))) {
        core::Log::Warning("AndroidNotificationService", "Notification " + std::to_string(id) +
                                                             " was not scheduled: too many are pending");
    }
}

void AndroidNotificationService::Cancel(std::vector<int32_t>& ids) {
    for (int32_t id : ids) _plugin->Cancel(id);
    ids.clear();
}

void AndroidNotificationService::Initialize() {
    core::Log::Info("AndroidNotificationService", "Initilize is not required");
}

std::optional<std::string> AndroidNotificationService::GetNotificationCallbackData() {
    return _plugin->TakeOpenedCallbackData();
}

}  // namespace tindrel
