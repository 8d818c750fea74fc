#pragma once

#include "foundation/currency/Uid.h"
#include "foundation/items/JsonCodecs.h"
#include "platform/json/Fields.h"

namespace tindrel::Serialization::Models {

// Minimal: completed by the save document work.
// Saved form of a unit on the track.
struct WorkingUnitState {
    tindrel::Uid Uid = tindrel::Uid::Empty;
    float Progress = 0.0f;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Uid", &WorkingUnitState::Uid),
                            json::Field("Progress", &WorkingUnitState::Progress));
    }
};

}  // namespace tindrel::Serialization::Models
