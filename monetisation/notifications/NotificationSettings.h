#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "monetisation/notifications/AlertType.h"
#include "platform/json/Fields.h"
#include "platform/sdk/notifications/LocalNotificationParams.h"

namespace tindrel {

// The title and text keys of one kind.
struct SimpleNotificationSettings {
    AlertType Type = AlertType::FreeSpinsAvailable;
    std::string HeaderKey;
    std::string DescriptionKey;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Type", &SimpleNotificationSettings::Type),
                            json::Field("HeaderKey", &SimpleNotificationSettings::HeaderKey),
                            json::Field("DescriptionKey", &SimpleNotificationSettings::DescriptionKey));
    }
};

// The notification settings asset. Read whole or refused: a text that is not
// JSON, a member of the wrong kind, a type outside the four kinds, an empty
// key, a light colour that is not four components from 0 to 1 or a negative
// vibration step throws at load, so that no half-read settings reach the
// phone's notifications.
struct NotificationSettings {
    static constexpr std::string_view TableName = "notification_settings_config";
    static std::shared_ptr<NotificationSettings> ReadJson(std::string_view text);

    std::vector<SimpleNotificationSettings> Settings;
    int32_t NotificationOffsetInSeconds = 0;
    bool Vibrate = false;
    bool Multiline = false;
    bool Sound = true;
    sdk::NotificationIcon Icon = sdk::NotificationIcon::Default;
    std::vector<int32_t> Vibration;
    std::vector<float> LightColor{1.0f, 1.0f, 1.0f, 1.0f};
    int32_t TournamentCloseAlertOffsetInMinutes = 0;

    // The first entry of the type; throws when there is none.
    const SimpleNotificationSettings& Get(AlertType type) const;

    static constexpr auto JsonFields() {
        return json::Fields(
            json::Field("Settings", &NotificationSettings::Settings),
            json::Field("NotificationOffsetInSeconds", &NotificationSettings::NotificationOffsetInSeconds),
            json::Field("Vibrate", &NotificationSettings::Vibrate),
            json::Field("Multiline", &NotificationSettings::Multiline), json::Field("Sound", &NotificationSettings::Sound),
            json::Field("Icon", &NotificationSettings::Icon), json::Field("Vibration", &NotificationSettings::Vibration),
            json::Field("LightColor", &NotificationSettings::LightColor),
            json::Field("TournamentCloseAlertOffsetInMinutes",
                        &NotificationSettings::TournamentCloseAlertOffsetInMinutes));
    }
};

}  // namespace tindrel
