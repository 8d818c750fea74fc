#pragma once

#include <cstdint>

#include "foundation/currency/Uid.h"
#include "foundation/items/ItemType.h"
#include "foundation/items/JsonCodecs.h"
#include "platform/json/Fields.h"

namespace tindrel::Serialization::Models {

// Minimal: completed by the save document work.
// Saved form of a unit; its model and parameters come back from the items table by Id.
struct UnitState {
    tindrel::Uid Uid = tindrel::Uid::Empty;
    ItemType Type = ItemType::None;
    int32_t Id = 0;  // the unit's model id
    bool IsBoosted = false;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Uid", &UnitState::Uid), json::Field("Type", &UnitState::Type),
                            json::Field("Id", &UnitState::Id), json::Field("IsBoosted", &UnitState::IsBoosted));
    }
};

}  // namespace tindrel::Serialization::Models
