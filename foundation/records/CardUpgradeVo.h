#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/CardUpgradeScienceCostVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Experience and science a card needs to reach one level, by rarity.
struct CardUpgradeVo {
    int32_t Level = 0;
    int64_t Experience = 0;
    std::vector<tindrel::CardUpgradeScienceCostVo> Rarities;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Level", &CardUpgradeVo::Level),
                            json::Field("Experience", &CardUpgradeVo::Experience),
                            json::Field("Rarities", &CardUpgradeVo::Rarities));
    }
};

}  // namespace tindrel
