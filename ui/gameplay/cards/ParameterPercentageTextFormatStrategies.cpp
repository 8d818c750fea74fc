/*
 * Turns a parameter's multiplier or add into the text shown for its bonus. Format is the fixed
 * frame: it joins a prefix, the result of Calculator and a suffix, and the subclasses supply these
 * three. A parameter that lacks the component its strategy reads throws instead of showing a
 * made-up number.
 */
#include "ui/gameplay/cards/ParameterPercentageTextFormatStrategies.h"

#include "ecs/generated/Parameter/ParameterEntity.h"
#include "foundation/numbers/SIUtils.h"
#include "platform/core/Throw.h"

namespace tindrel {

namespace {

const BigDecimal& Multiplier(ParameterEntity& entity) {
    if (!entity.hasMultiplier()) core::ThrowInvalidOperationException("[ParameterPercentageTextFormatter] The parameter has no multiplier");
    return entity.multiplier()->Value;
}

BigDecimal Percent(const BigDecimal& value) { return value * BigDecimal(100); }

}  // namespace

std::string AParameterPercentageTextFormatStrategy::Format(ParameterEntity& entity) {
    return Before() + Calculator(entity) + After();
}

std::string AParameterPercentageTextFormatStrategy::Round(const BigDecimal& value) {
    // Rounding comes before the whole part is taken, because the whole part alone would cut the
    // fraction off: 12.7 gives "13", not "12".
    return value.Round(0).GetWholePart().get_str();
}

std::string ASignedMultiplierPercentageTextFormatStrategy::Calculator(ParameterEntity& entity) const {
    // The 1 is taken off before scaling, so only the change is shown: 1.25 becomes 0.25, then 25,
    // and 0.9 becomes "-10".
    return Round(Percent(Multiplier(entity) - BigDecimal(1)));
}

std::string OfflineEarningPercentageTextFormatStrategy::Calculator(ParameterEntity& entity) const {
    return Round(Percent(Multiplier(entity)));
}

std::string TrackEarningCritChancePercentageFormatStrategy::Calculator(ParameterEntity& entity) const {
    return Round(Percent(Multiplier(entity) - BigDecimal(1)));
}

std::string MapLocationIncomeEarningPercentageTextFormatStrategy::Calculator(ParameterEntity& entity) const {
    // The sign is dropped before the number is abbreviated.
    return SIUtils::GetValueWithSuffix(BigDecimal::Abs(Multiplier(entity)));
}

std::string AdditionalHangarsPercentageTextFormatStrategy::Calculator(ParameterEntity& entity) const {
    if (!entity.hasAdd()) core::ThrowInvalidOperationException("[ParameterPercentageTextFormatter] The parameter has no add");
    // Reads the add, not the multiplier, and cuts the fraction instead of rounding it: -2.7 gives
    // "2".
    return BigDecimal::Abs(entity.add()->Value).GetWholePart().get_str();
}

}  // namespace tindrel
