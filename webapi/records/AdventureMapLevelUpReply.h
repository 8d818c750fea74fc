#pragma once

#include <cstdint>

#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct AdventureMapLevelUpReply : WebReply {
    std::int32_t Reward = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Reward", &AdventureMapLevelUpReply::Reward));
    }
};

}  // namespace tindrel
