/*
 * Describes one aura kind as a plain value, with a field list that maps its members to JSON.
 */
#pragma once

#include "foundation/records/AuraType.h"
#include "platform/json/Fields.h"

namespace tindrel {

// An aura kind: a timed boost of speed or income.
struct AuraVo {
    // The empty braces give value 0, which is SpeedBoost, so a default record already has a valid
    // type.
    tindrel::AuraType Type{};
    bool IsStackable = false;
    float Duration = 0.0f;
    float Frequency = 0.0f;
    float Power = 0.0f;
    float Parameter = 0.0f;
    float SubParameter = 0.0f;
    float Max = 0.0f;

    // A member added to the struct takes part in JSON only once it is listed here too.
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Type", &AuraVo::Type),
                            json::Field("IsStackable", &AuraVo::IsStackable),
                            json::Field("Duration", &AuraVo::Duration),
                            json::Field("Frequency", &AuraVo::Frequency),
                            json::Field("Power", &AuraVo::Power),
                            json::Field("Parameter", &AuraVo::Parameter),
                            json::Field("SubParameter", &AuraVo::SubParameter),
                            json::Field("Max", &AuraVo::Max));
    }
};

}  // namespace tindrel
