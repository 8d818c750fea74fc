/*
 * Searches the list from the front by key, for lookup as well as removal.
 */
#include "foundation/offers/OfferLeftTimeVo.h"

#include <utility>

namespace tindrel {

OfferTimeVo& OfferLeftTimeVo::AddOfferTime(std::string key, int64_t expirationTime) {
    return OfferTimes.emplace_back(std::move(key), expirationTime);
}

OfferTimeVo* OfferLeftTimeVo::GetOfferTime(std::string_view key) {
    for (OfferTimeVo& time : OfferTimes) {
        // Points into the vector, so adding or removing an entry can leave it dangling.
        if (time.Key == key) return &time;
    }
    return nullptr;
}

const OfferTimeVo* OfferLeftTimeVo::GetOfferTime(std::string_view key) const {
    for (const OfferTimeVo& time : OfferTimes) {
        if (time.Key == key) return &time;
    }
    return nullptr;
}

void OfferLeftTimeVo::RemoveOfferTime(std::string_view key) {
    for (auto it = OfferTimes.begin(); it != OfferTimes.end(); ++it) {
        if (it->Key == key) {
            // With keys a, b, a, removing a leaves b, a, and the next lookup finds the later a.
            // Erasing invalidates the iterator, so the loop has to end here.
            OfferTimes.erase(it);
            return;
        }
    }
}

}  // namespace tindrel
