#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/offers/OfferTimeVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The stored end times of running offers (or of their appearance cooldowns).
// Keys are not unique: adding a key twice keeps two entries, and the first wins.
struct OfferLeftTimeVo {
    std::vector<OfferTimeVo> OfferTimes;

    // Appends without looking for the key; the reference stays valid until the
    // list changes again.
    OfferTimeVo& AddOfferTime(std::string key, int64_t expirationTime);
    // The first entry with that key (ordinal), or none.
    OfferTimeVo* GetOfferTime(std::string_view key);
    const OfferTimeVo* GetOfferTime(std::string_view key) const;
    // Removes only the entry GetOfferTime finds; nothing when there is none.
    void RemoveOfferTime(std::string_view key);

    static constexpr auto JsonFields() { return json::Fields(json::Field("OfferTimes", &OfferLeftTimeVo::OfferTimes)); }
};

}  // namespace tindrel
