#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// Minutes an offer is shown, then hidden, when it cycles.
struct OfferCooldownsVo {
    bool IsCooldowned = false;
    int32_t ShownTimeM = 0;
    int32_t HiddenTimeM = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("IsCooldowned", &OfferCooldownsVo::IsCooldowned),
                            json::Field("ShownTimeM", &OfferCooldownsVo::ShownTimeM),
                            json::Field("HiddenTimeM", &OfferCooldownsVo::HiddenTimeM));
    }
};

}  // namespace tindrel
