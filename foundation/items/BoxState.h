#pragma once

#include <cstdint>

#include "foundation/currency/Uid.h"
#include "foundation/items/BoxType.h"
#include "foundation/items/ItemType.h"
#include "foundation/items/JsonCodecs.h"
#include "platform/json/Fields.h"

namespace tindrel::Serialization::Models {

// Minimal: completed by the save document work.
// Saved form of a box.
struct BoxState {
    tindrel::Uid Uid = tindrel::Uid::Empty;
    ItemType Type = ItemType::None;
    int32_t Id = 0;  // the unit model the box opens into
    BoxType TypeBox = BoxType::Simple;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Uid", &BoxState::Uid), json::Field("Type", &BoxState::Type),
                            json::Field("Id", &BoxState::Id), json::Field("TypeBox", &BoxState::TypeBox));
    }
};

}  // namespace tindrel::Serialization::Models
