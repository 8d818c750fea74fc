#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// The referring user of a site referral link.
class SiteReferralIdVo {
public:
    int32_t UserId() const { return user_id; }
    void SetUserId(int32_t value) { user_id = value; }

    static constexpr auto JsonFields() { return json::Fields(json::Field("user_id", &SiteReferralIdVo::user_id)); }

private:
    int32_t user_id = 0;
};

}  // namespace tindrel
