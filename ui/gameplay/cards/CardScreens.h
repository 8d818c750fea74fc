#pragma once

#include <string>
#include <string_view>

namespace tindrel {

class AIconsDatabase;
class IAnalyticsWrapper;
namespace di {
class SignalBus;
}

// What the card screens share.
namespace CardScreens {

// The in-app shop opened at its lootboxes, logged with the place it was opened from.
void OpenLootboxShop(di::SignalBus& signalBus, IAnalyticsWrapper& analytics, const std::string& place);

// The sprite of the icon of that name; a name the table lacks is logged under
// the tag and gives no sprite, so a screen still draws the rest.
std::string Icon(const AIconsDatabase& icons, const std::string& name, std::string_view tag);

}  // namespace CardScreens

}  // namespace tindrel
