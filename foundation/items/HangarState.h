#pragma once

#include "foundation/currency/Uid.h"
#include "foundation/items/JsonCodecs.h"
#include "platform/json/Fields.h"

namespace tindrel::Serialization::Models {

// Minimal: completed by the save document work.
// Saved form of a hangar slot: the Uid of its item, Empty for an empty slot.
struct HangarState {
    tindrel::Uid Uid = tindrel::Uid::Empty;

    static constexpr auto JsonFields() { return json::Fields(json::Field("Uid", &HangarState::Uid)); }
};

}  // namespace tindrel::Serialization::Models
