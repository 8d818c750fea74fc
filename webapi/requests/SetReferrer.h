#pragma once

#include <cstdint>

#include "webapi/requests/UserToken.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Sets the player who invited this one.
struct SetReferrer : UserToken {
    std::int32_t SiteReferrerId = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Base<UserToken>(),
                            json::Field("SiteReferrerId", &SetReferrer::SiteReferrerId));
    }
};

}  // namespace tindrel
