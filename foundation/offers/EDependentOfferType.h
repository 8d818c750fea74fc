/*
 * Lists the dependent offer types and declares their range for the JSON layer.
 */
#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// What a dependent offer sells.
enum class EDependentOfferType : int32_t {
    HangarSlot = 0,
};

template <>
struct json::EnumRange<EDependentOfferType> {
    // First and Last coincide while there is one type; a type added after it has to become Last.
    static constexpr EDependentOfferType First = EDependentOfferType::HangarSlot;
    static constexpr EDependentOfferType Last = EDependentOfferType::HangarSlot;
};

}  // namespace tindrel
