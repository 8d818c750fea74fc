#pragma once

#include <cstdint>

#include "webapi/requests/UserToken.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Upgrades the card with this id.
struct CardUpgrade : UserToken {
    std::int32_t CardId = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Base<UserToken>(),
                            json::Field("CardId", &CardUpgrade::CardId));
    }
};

}  // namespace tindrel
