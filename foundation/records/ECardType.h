#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// Whether a card is a coach or an artifact.
enum class ECardType : int32_t {
    Coach = 0,
    Artifact = 1,
};

template <>
struct json::EnumRange<ECardType> {
    static constexpr ECardType First = ECardType::Coach;
    static constexpr ECardType Last = ECardType::Artifact;
};

}  // namespace tindrel
