#pragma once

#include <cstdint>

#include "foundation/items/BoughtItemState.h"

namespace tindrel {

// How many units of one model the player has bought; the shop's price grows with it.
class BoughtItemVo {
public:
    BoughtItemVo() = default;
    BoughtItemVo(int32_t id, int32_t count) : Id(id), Count(count) {}

    int32_t Id = 0;
    int32_t Count = 0;

    Serialization::Models::BoughtItemState Serialize() const { return {Id, Count}; }
    void Deserialize(const Serialization::Models::BoughtItemState& state) {
        Id = state.Id;
        Count = state.Count;
    }
};

}  // namespace tindrel
