#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/records/ERewardType.h"
#include "foundation/records/MewBonusTypeVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The flying bonus: the rewards it can carry, its price and its timing (seconds).
struct MewBonusVo {
    std::vector<tindrel::MewBonusTypeVo> MewBonusTypes;
    int32_t Price = 0;
    int32_t IntervalAppearance = 0;
    int32_t WainingTime = 0;

    // The first reward with that key (ordinal); a missing key throws
    // "[MewBonusVo] Reward with key: <key> not found".
    const tindrel::MewBonusTypeVo& GetReward(std::string_view key) const;
    // The first reward of that type; a missing type throws
    // "[MewBonusVo] Reward with type: <type name> not found".
    const tindrel::MewBonusTypeVo& GetReward(ERewardType type) const;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("MewBonusTypes", &MewBonusVo::MewBonusTypes),
                            json::Field("Price", &MewBonusVo::Price),
                            json::Field("IntervalAppearance", &MewBonusVo::IntervalAppearance),
                            json::Field("WainingTime", &MewBonusVo::WainingTime));
    }
};

}  // namespace tindrel
