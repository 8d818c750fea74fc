#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel::Serialization::Models {

// Minimal: completed by the save document work.
// Saved stock of one lootbox kind.
struct LootboxState {
    int32_t Id = 0;
    int32_t AvailableAmount = 0;
    int64_t NextUpdateTime = 0;  // 0 for a free lootbox or one without a refill

    LootboxState() = default;
    LootboxState(int32_t id, int32_t availableAmount, int64_t nextUpdateTime)
        : Id(id), AvailableAmount(availableAmount), NextUpdateTime(nextUpdateTime) {}

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Id", &LootboxState::Id),
                            json::Field("AvailableAmount", &LootboxState::AvailableAmount),
                            json::Field("NextUpdateTime", &LootboxState::NextUpdateTime));
    }
};

}  // namespace tindrel::Serialization::Models
