#pragma once

#include <string_view>

#include "foundation/interfaces/IAnalyticsWrapper.h"

namespace tindrel {

// The notices and analytics events of the lootbox rules; the windows are in ProgressionWindowTypes.
struct LootboxNames {
    static constexpr std::string_view NoAvailableLootboxesInStock = "Error.NoAvailableLootboxesInStock";

    static inline const EventKey LootboxBoughtByType{"lootboxes.boughtByType"};
    static inline const EventKey LootboxBoughtByUser{"lootboxes.boughtByUser"};
    static inline const EventKey LootboxOpenByType{"lootboxes.openByType"};
    static inline const EventKey LootboxInfo{"lootboxes.infoOpen"};
};

}  // namespace tindrel
