/*
 * Plain data for one exchange offer, with a field list that ties each member to its name in JSON.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

// One offer of science for hard currency.
struct ScienceExchangeVo {
    std::string Key;
    // Price comes before ScienceReward, and both are int32_t, so swapped values in a braced
    // initialiser still compile: {"a", 10, 500, "b"} means 500 science for 10.
    int32_t Price = 0;
    int32_t ScienceReward = 0;
    std::string Icon;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Key", &ScienceExchangeVo::Key),
                            json::Field("Price", &ScienceExchangeVo::Price),
                            json::Field("ScienceReward", &ScienceExchangeVo::ScienceReward),
                            json::Field("Icon", &ScienceExchangeVo::Icon));
    }
};

}  // namespace tindrel
