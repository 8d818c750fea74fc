/*
 * Reads the settings table, refuses values that break its rules and looks up the entry of one
 * kind. The checks run once, at reading, before the object is handed out.
 */
#include "monetisation/notifications/NotificationSettings.h"

#include "foundation/content/ReadTable.h"
#include "platform/core/Exceptions.h"

namespace tindrel {

namespace {

// Throws on every call, so nothing after a call to it runs.
void Refuse(const std::string& problem) { throw core::FormatException("[NotificationSettings] " + problem); }

void Check(const NotificationSettings& settings) {
    for (const auto& entry : settings.Settings) {
        if (entry.HeaderKey.empty() || entry.DescriptionKey.empty()) {
            Refuse("The notification of type " + std::string(ToString(entry.Type)) + " has an empty key");
        }
    }
    if (settings.LightColor.size() != 4) Refuse("LightColor is not four components");
    for (float component : settings.LightColor) {
        // The range test is negated so that NaN, which fails both comparisons, is refused too;
        // testing for below 0 or above 1 would let it pass.
        if (!(component >= 0.0f && component <= 1.0f)) Refuse("LightColor has a component outside 0 to 1");
    }
    for (int32_t step : settings.Vibration) {
        if (step < 0) Refuse("Vibration has a negative step");
    }
}

}  // namespace

std::shared_ptr<NotificationSettings> NotificationSettings::ReadJson(std::string_view text) {
    auto settings = ReadTable<NotificationSettings>(text);
    Check(*settings);
    return settings;
}

// Searches in the asset's order, so a second entry for the same type is never returned. Check does
// not ask for an entry per kind; a missing one shows up here.
const SimpleNotificationSettings& NotificationSettings::Get(AlertType type) const {
    for (const auto& entry : Settings) {
        if (entry.Type == type) return entry;
    }
    throw core::ArgumentException("[NotificationSettings] There is no such notification for type: " +
                                  std::string(ToString(type)));
}

std::string_view ToString(AlertType type) {
    switch (type) {
        case AlertType::FreeSpinsAvailable: return "FreeSpinsAvailable";
        case AlertType::QuestsUpdated: return "QuestsUpdated";
        case AlertType::OffileEarningsMaxedOut: return "OffileEarningsMaxedOut";
        case AlertType::TournamentClosing: return "TournamentClosing";
    }
    // Reached only by a number cast to AlertType that matches none of its members.
    return "Unknown";
}

}  // namespace tindrel
