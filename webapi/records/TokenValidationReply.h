#pragma once

#include <cstdint>

#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct TokenValidationReply : WebReply {
    std::int32_t Balance = 0;
    std::int32_t Membership = 0;
    std::int32_t Multiplier = 0;
    bool IsLinkActive = false;
    std::int64_t Science = 0;
    std::int32_t MergeClientVersion = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Balance", &TokenValidationReply::Balance),
                            json::Field("Membership", &TokenValidationReply::Membership),
                            json::Field("Multiplier", &TokenValidationReply::Multiplier),
                            json::Field("IsLinkActive", &TokenValidationReply::IsLinkActive),
                            json::Field("Science", &TokenValidationReply::Science),
                            json::Field("MergeClientVersion", &TokenValidationReply::MergeClientVersion));
    }
};

}  // namespace tindrel
