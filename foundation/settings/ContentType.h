/*
 * Defines the one-value enum for shared content and gives the JSON layer the first and last values
 * of its range.
 */
#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// What a share request shares.
enum class ContentType : int32_t {
    ReferralLink = 0,
};

template <>
struct json::EnumRange<ContentType> {
    static constexpr ContentType First = ContentType::ReferralLink;
    static constexpr ContentType Last = ContentType::ReferralLink;
};

}  // namespace tindrel
