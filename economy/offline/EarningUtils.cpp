#include "economy/offline/EarningUtils.h"

#include <cmath>
#include <limits>

#include "foundation/numbers/BigDecimal.h"

namespace tindrel {

namespace {

// The span in whole seconds. A span beyond the 32-bit range (a table typo) is
// held at its bound instead of overflowing the conversion.
int32_t WarpSeconds(float hours) {
    const float seconds = hours * 3600.0f;
    if (std::isnan(seconds)) return 0;
    if (seconds >= static_cast<float>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (seconds <= static_cast<float>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(seconds);
}

}  // namespace

mpz_class EarningUtils::GetUnitEarningsPerSecond(const Unit& unit, int32_t lapDistance) {
    const BigDecimal& speed = unit.Parameters.Speed->Value();
    if (speed <= BigDecimal::Zero || lapDistance <= 0) return 0;
    return static_cast<mpz_class>(unit.Parameters.Profit->Value() / (BigDecimal(lapDistance) / speed));
}

mpz_class EarningUtils::GetEarningsPerSecond(const std::vector<std::shared_ptr<Unit>>& units, int32_t lapDistance) {
    mpz_class sum = 0;
    for (const auto& unit : units) sum += GetUnitEarningsPerSecond(*unit, lapDistance);
    return sum;
}

mpz_class EarningUtils::GetOffersTimeWrap(const PlayerProfile& profile, const IIncomeSettings& incomeSettings,
                                          float hours) {
    const int32_t seconds = WarpSeconds(hours);
    mpz_class result = GetEarningsPerSecond(profile.Units, incomeSettings.LapDistance()) * seconds;
    // The fallback is exact: a 32-bit product could overflow for a long warp.
    if (result <= 0) result = mpz_class(seconds) * profile.MaxUnitLevel;
    return result;
}

}  // namespace tindrel
