#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// A card reward of a lootbox opening.
struct CardReward {
    std::int32_t id = 0;
    std::int32_t amount = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("id", &CardReward::id),
                            json::Field("amount", &CardReward::amount));
    }
};

}  // namespace tindrel
