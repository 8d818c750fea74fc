#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel::Serialization::Models {

// Saved state of one running skill: which skill and level, and its timer.
struct SkillState {
    int32_t SkillId = 0;
    int32_t SkillLevel = 0;
    // The skill timer's end in server seconds.
    int64_t EndTime = 0;
    // Whole seconds left, as the timer systems last computed them.
    int64_t TimeLeft = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("SkillId", &SkillState::SkillId),
                            json::Field("SkillLevel", &SkillState::SkillLevel),
                            json::Field("EndTime", &SkillState::EndTime),
                            json::Field("TimeLeft", &SkillState::TimeLeft));
    }
};

}  // namespace tindrel::Serialization::Models
