#pragma once

#include <cstdint>

#include "foundation/records/ECardRarity.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The science a card upgrade costs at one rarity.
struct CardUpgradeScienceCostVo {
    tindrel::ECardRarity Rarity{};
    int64_t Science = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Rarity", &CardUpgradeScienceCostVo::Rarity),
                            json::Field("Science", &CardUpgradeScienceCostVo::Science));
    }
};

}  // namespace tindrel
