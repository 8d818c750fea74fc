#pragma once

#include <cstdint>

#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
// UpdateAt is in server milliseconds.
struct GetUsualLootboxUpdateAtReply : WebReply {
    std::int64_t UpdateAt = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("UpdateAt", &GetUsualLootboxUpdateAtReply::UpdateAt));
    }
};

}  // namespace tindrel
