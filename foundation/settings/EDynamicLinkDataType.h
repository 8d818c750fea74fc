#pragma once

#include <cstdint>

namespace tindrel {

enum class EDynamicLinkDataType : int32_t {
    ReferralId = 0,
    SiteReferral = 1,
};

}  // namespace tindrel
