#pragma once

#include <string>

#include "foundation/numbers/BigDecimal.h"
#include "foundation/records/EParameterType.h"

namespace tindrel {

class ParameterEntity;

// How one parameter type writes its bonus.
class IParameterPercentageTextFormatStrategy {
public:
    virtual ~IParameterPercentageTextFormatStrategy() = default;
    virtual EParameterType Type() const = 0;
    virtual std::string Format(ParameterEntity& entity) = 0;
};

// Before + the calculated value + After.
class AParameterPercentageTextFormatStrategy : public IParameterPercentageTextFormatStrategy {
public:
    std::string Format(ParameterEntity& entity) override;

    // The value rounded to a whole number, halves to the even neighbour, as
    // plain decimal digits. Rounds on the decimal itself, so a multiplier of
    // any size gives its digits.
    static std::string Round(const BigDecimal& value);

protected:
    virtual std::string Before() const = 0;
    virtual std::string After() const = 0;
    virtual std::string Calculator(ParameterEntity& entity) const = 0;
};

// The percentage by which the multiplier exceeds 1, with its sign when negative.
class ASignedMultiplierPercentageTextFormatStrategy : public AParameterPercentageTextFormatStrategy {
protected:
    std::string Before() const override { return ""; }
    std::string After() const override { return "%"; }
    std::string Calculator(ParameterEntity& entity) const override;
};

// The same with a plus in front.
class APlusMultiplierPercentageTextFormatStrategy : public ASignedMultiplierPercentageTextFormatStrategy {
protected:
    std::string Before() const override { return "+"; }
};

class AUnsignedPercentageTextFormatStrategy : public AParameterPercentageTextFormatStrategy {
protected:
    std::string Before() const override { return ""; }
    std::string After() const override { return "%"; }
};

class SpeedPercentageTextFormatStrategy final : public APlusMultiplierPercentageTextFormatStrategy {
public:
    EParameterType Type() const override { return EParameterType::Speed; }
};

class IncomePercentageTextFormatStrategy final : public APlusMultiplierPercentageTextFormatStrategy {
public:
    EParameterType Type() const override { return EParameterType::Income; }
};

class CatShopDiscountPercentageTextFormatStrategy final : public ASignedMultiplierPercentageTextFormatStrategy {
public:
    EParameterType Type() const override { return EParameterType::CatShopDiscount; }
};

// The whole multiplier as a percentage: 1.5 is 150%.
class OfflineEarningPercentageTextFormatStrategy final : public AUnsignedPercentageTextFormatStrategy {
public:
    EParameterType Type() const override { return EParameterType::OfflineEarning; }

protected:
    std::string Calculator(ParameterEntity& entity) const override;
};

class TrackEarningCritChancePercentageFormatStrategy final : public AUnsignedPercentageTextFormatStrategy {
public:
    EParameterType Type() const override { return EParameterType::TrackEarningCritChance; }

protected:
    std::string Calculator(ParameterEntity& entity) const override;
};

// "x" and the abbreviated multiplier.
class MapLocationIncomeEarningPercentageTextFormatStrategy final : public AParameterPercentageTextFormatStrategy {
public:
    EParameterType Type() const override { return EParameterType::MapLocationIncomeEarning; }

protected:
    std::string Before() const override { return "x"; }
    std::string After() const override { return ""; }
    std::string Calculator(ParameterEntity& entity) const override;
};

// The number of extra hangars: the whole part of the absolute add.
class AdditionalHangarsPercentageTextFormatStrategy final : public AParameterPercentageTextFormatStrategy {
public:
    EParameterType Type() const override { return EParameterType::AdditionalHangars; }

protected:
    std::string Before() const override { return ""; }
    std::string After() const override { return ""; }
    std::string Calculator(ParameterEntity& entity) const override;
};

}  // namespace tindrel
