#pragma once

#include "platform/json/EnumRange.h"

namespace tindrel {

// The platform a store row is for.
enum class PlatformSocial {
    None = 0,
    Device = 1,
    Vk = 2,
    Android = 3,
    Ios = 4,
    Mm = 5,
    Ok = 6,
    Fb = 7,
    Rambler = 8,
    Rbk = 9,
};

template <>
struct json::EnumRange<PlatformSocial> {
    static constexpr PlatformSocial First = PlatformSocial::None;
    static constexpr PlatformSocial Last = PlatformSocial::Rbk;
};

}  // namespace tindrel
