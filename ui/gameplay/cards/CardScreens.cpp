/*
 * Gives the card screens a shared way into the lootbox shop and a forgiving icon lookup.
 */
#include "ui/gameplay/cards/CardScreens.h"

#include "foundation/content/settings/AIconsDatabase.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/offers/EShopCategory.h"
#include "foundation/signals/SignalInAppStoreScroll.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel::CardScreens {

void OpenLootboxShop(di::SignalBus& signalBus, IAnalyticsWrapper& analytics, const std::string& place) {
    // The window is asked for before the scroll, so the shop is requested first and then moved to
    // its lootboxes.
    signalBus.Fire(SignalWindowOpen("InappWindow"));
    signalBus.Fire(SignalInAppStoreScroll(EShopCategory::LootBoxes));
    analytics.Event(EventKey::LootboxShop, AnalyticsParameters{{"place", place}});
}

std::string Icon(const AIconsDatabase& icons, const std::string& name, std::string_view tag) {
    // Rows are compared in table order by exact name, so the first of any duplicates wins.
    for (const IconsVo& row : icons.Icons()) {
        if (row.Name == name) return row.Sprite.Name;
    }
    core::Log::Warning(tag, "There is no icon with name: " + name);
    return {};
}

}  // namespace tindrel::CardScreens
