#pragma once

#include <cstdint>

#include "foundation/currency/Currency.h"

namespace tindrel {

class PlayerProfile;

// What the working units earn over a span of time away; timed skills that run out
// on the way are removed and the span is split where they end.
class IOfflineEarningService {
public:
    virtual ~IOfflineEarningService() = default;
    virtual Currency FastForward(int64_t seconds, PlayerProfile& profile) = 0;
};

}  // namespace tindrel
