#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// How long an offer stays: always, once or for a time.
enum class EOfferType : int32_t {
    Constant = 0,
    OneTime = 1,
    Temporary = 2,
};

template <>
struct json::EnumRange<EOfferType> {
    static constexpr EOfferType First = EOfferType::Constant;
    static constexpr EOfferType Last = EOfferType::Temporary;
};

}  // namespace tindrel
