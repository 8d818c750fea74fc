#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// The experience and science one card level-up costs.
struct CardUpgradePricesVo {
    int64_t Experience = 0;
    int64_t Science = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Experience", &CardUpgradePricesVo::Experience),
                            json::Field("Science", &CardUpgradePricesVo::Science));
    }
};

}  // namespace tindrel
