#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// The switchable skill that an offer unlocks; read by the offer rewards.
struct AutoMergeOfferVariables {
    int32_t SkillId = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("SkillId", &AutoMergeOfferVariables::SkillId, json::AcceptText));
    }
};

}  // namespace tindrel
