#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Fields.h"

namespace tindrel {

// One invited player.
struct Referral {
    std::string Nickname;
    std::int32_t AppId = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Nickname", &Referral::Nickname),
                            json::Field("AppId", &Referral::AppId));
    }
};

}  // namespace tindrel
