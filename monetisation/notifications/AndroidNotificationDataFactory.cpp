/*
 * Fills one parameter block per call from two sources: the arguments, which belong to a single
 * alert, and the shared settings object, which is only read here.
 */
#include "monetisation/notifications/AndroidNotificationDataFactory.h"

#include <algorithm>

namespace tindrel {

// Copies at most four colour components and no more than the settings hold, since a fixed count of
// four would read past the end of a shorter vector; components not copied keep the values params
// started with.
sdk::LocalNotificationParams AndroidNotificationDataFactory::Create(int32_t id, core::TimeSpan delay,
                                                                    const std::string& header,
                                                                    const std::string& description,
                                                                    const std::string& callbackData) {
    sdk::LocalNotificationParams params;
    params.Id = id;
    params.Delay = delay;
    params.Title = header;
    params.Message = description;
    // Four components, checked when the settings were read.
    std::copy_n(_settings->LightColor.begin(), std::min<std::size_t>(4, _settings->LightColor.size()),
                params.LightColor.begin());
    params.Sound = _settings->Sound;
    params.SmallIcon = _settings->Icon;
    params.LargeIcon = NotificationLargeIcon::AppIcon;
    params.Multiline = _settings->Multiline;
    params.Vibrate = _settings->Vibrate;
    params.Vibration = _settings->Vibration;
    params.CallbackData = callbackData;
    return params;
}

}  // namespace tindrel
