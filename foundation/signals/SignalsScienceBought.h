#pragma once

#include <cstdint>

namespace tindrel {

// A science pack was bought: hard currency paid and science gained.
struct SignalsScienceBought {
    int32_t ValtorQuantity = 0;
    int32_t ScienceQuantity = 0;

    SignalsScienceBought() = default;
    SignalsScienceBought(int32_t valtorQuantity, int32_t scienceQuantity)
        : ValtorQuantity(valtorQuantity), ScienceQuantity(scienceQuantity) {}
};

}  // namespace tindrel
