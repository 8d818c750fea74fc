#pragma once

#include <cstdint>

#include "webapi/requests/UserToken.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Opens the lootbox with this id.
struct Lootbox : UserToken {
    std::int32_t LootboxId = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Base<UserToken>(),
                            json::Field("LootboxId", &Lootbox::LootboxId));
    }
};

}  // namespace tindrel
