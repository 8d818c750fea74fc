#pragma once

#include <string>

#include "foundation/offers/EOfferAppearanceCondition.h"
#include "platform/json/Fields.h"

namespace tindrel {

// One condition for an offer's first appearance; Value is the threshold as text.
struct AppearanceConditionVo {
    tindrel::EOfferAppearanceCondition Key{};
    std::string Value;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Key", &AppearanceConditionVo::Key),
                            json::Field("Value", &AppearanceConditionVo::Value));
    }
};

}  // namespace tindrel
