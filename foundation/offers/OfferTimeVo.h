/*
 * Pairs an offer key with its end time, as stored in the list of OfferLeftTimeVo.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/json/Fields.h"

namespace tindrel {

// When one running offer ends.
struct OfferTimeVo {
    std::string Key;
    int64_t ExpirationTime = 0;

    // Declared explicitly because the constructor below suppresses the implicit one, and an empty
    // entry starts with time 0.
    OfferTimeVo() = default;
    OfferTimeVo(std::string key, int64_t expirationTime)
        : Key(std::move(key)), ExpirationTime(expirationTime) {}

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Key", &OfferTimeVo::Key),
                            json::Field("ExpirationTime", &OfferTimeVo::ExpirationTime));
    }
};

}  // namespace tindrel
