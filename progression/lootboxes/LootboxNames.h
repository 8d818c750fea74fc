#pragma once

#include <string_view>

#include "foundation/services/IAnalyticsWrapper.h"

namespace tindrel {

// The windows, notices and analytics events of the lootbox rules.
struct LootboxNames {
    static constexpr std::string_view WaitingWindow = "WaitingWindow";
    static constexpr std::string_view LootboxInfoWindow = "LootboxInfoWindow";
    static constexpr std::string_view AnimationLootboxOpenWindow = "AnimationLootboxOpenWindow";
    static constexpr std::string_view NoAvailableLootboxesInStock = "Error.NoAvailableLootboxesInStock";

    static inline const EventKey LootboxBoughtByType{"lootboxes.boughtByType"};
    static inline const EventKey LootboxBoughtByUser{"lootboxes.boughtByUser"};
    static inline const EventKey LootboxOpenByType{"lootboxes.openByType"};
    static inline const EventKey LootboxInfo{"lootboxes.infoOpen"};
};

}  // namespace tindrel
