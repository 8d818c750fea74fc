#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/content/economy/IIncomeSettings.h"
#include "foundation/items/Unit.h"
#include "foundation/profile/PlayerProfile.h"

namespace tindrel {

// The track's per-second income arithmetic, shared by offline earnings and
// time-warp offers.
class EarningUtils {
public:
    // Coins of a time warp of that many hours: every unit of the profile (on the
    // board or on the track) earning for the whole span; with nothing to earn,
    // the span in seconds times the highest unit level instead.
    static mpz_class GetOffersTimeWrap(const PlayerProfile& profile, const IIncomeSettings& incomeSettings,
                                       float hours);

    // The whole coins a unit earns per second: profit / (lap distance / speed),
    // truncated. A unit that cannot finish a lap (speed or lap distance not
    // above 0) earns nothing.
    static mpz_class GetUnitEarningsPerSecond(const Unit& unit, int32_t lapDistance);

    // The per-unit figures summed, each truncated before it is added.
    static mpz_class GetEarningsPerSecond(const std::vector<std::shared_ptr<Unit>>& units, int32_t lapDistance);
};

}  // namespace tindrel
