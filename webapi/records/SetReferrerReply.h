#pragma once

#include <cstdint>

#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct SetReferrerReply : WebReply {
    std::int32_t SiteReferrerId = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("SiteReferrerId", &SetReferrerReply::SiteReferrerId));
    }
};

}  // namespace tindrel
