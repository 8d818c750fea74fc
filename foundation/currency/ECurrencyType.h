#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// The currencies a price or a reward is in.
enum class ECurrencyType : int32_t {
    Soft = 0,     // coins earned on the track and spent on units
    Hard = 1,     // the platform currency; the backend owns its balance
    Ads = 2,      // a price settled by watching an advert
    Science = 3,  // points spent on card upgrades
};

template <>
struct json::EnumRange<ECurrencyType> {
    static constexpr ECurrencyType First = ECurrencyType::Soft;
    static constexpr ECurrencyType Last = ECurrencyType::Science;
};

}  // namespace tindrel
