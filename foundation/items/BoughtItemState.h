#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel::Serialization::Models {

// Minimal: completed by the save document work.
// Saved purchase count of one unit model.
struct BoughtItemState {
    int32_t Id = 0;
    int32_t Count = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Id", &BoughtItemState::Id), json::Field("Count", &BoughtItemState::Count));
    }
};

}  // namespace tindrel::Serialization::Models
