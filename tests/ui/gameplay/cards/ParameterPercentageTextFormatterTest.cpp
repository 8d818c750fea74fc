/*
 * Checks the texts that parameters get for their bonus, with one strategy for each parameter type.
 * The formatter receives the list of strategies and picks one by the entity's type. The fixture
 * keeps one entity per type and sets its values anew on each call, so several cases can share a
 * type. The tests cover signs, rounding, numbers of more than forty digits, a type without a
 * strategy and a type with two.
 */
#include "ui/gameplay/cards/ParameterPercentageTextFormatter.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "ecs/generated/Parameter/ParameterEntity.h"
#include "foundation/numbers/SIUtils.h"
#include "platform/core/Exceptions.h"

namespace tindrel {
namespace {

// TrackEarningCritAmount has no strategy in this list, and the test for a missing strategy relies
// on that.
std::vector<std::shared_ptr<IParameterPercentageTextFormatStrategy>> AllStrategies() {
    return {std::make_shared<SpeedPercentageTextFormatStrategy>(),
            std::make_shared<IncomePercentageTextFormatStrategy>(),
            std::make_shared<CatShopDiscountPercentageTextFormatStrategy>(),
            std::make_shared<OfflineEarningPercentageTextFormatStrategy>(),
            std::make_shared<TrackEarningCritChancePercentageFormatStrategy>(),
            std::make_shared<MapLocationIncomeEarningPercentageTextFormatStrategy>(),
            std::make_shared<AdditionalHangarsPercentageTextFormatStrategy>()};
}

struct Formats : ::testing::Test {
    // The one parameter of that type (the type is the parameters' primary key), set to these values.
    std::string Format(EParameterType type, const std::string& multiplier, const std::string& add = "0") {
        // A reference into the map: for a new type it inserts a null pointer, and the assignment
        // below stores the new entity there, so the next call with that type finds it instead of
        // creating a second one.
        ParameterEntity*& entity = entities[type];
        if (entity == nullptr) {
            entity = contexts.parameter().CreateEntity();
            entity->AddType(type);
        }
        // Replace also serves the first call, when the entity has no values yet.
        entity->ReplaceAdd(BigDecimal::Parse(add));
        entity->ReplaceMultiplier(BigDecimal::Parse(multiplier));
        return formatter.Format(*entity);
    }

    std::map<EParameterType, ParameterEntity*> entities;

    Contexts contexts;
    ParameterPercentageTextFormatter formatter{AllStrategies()};
};

TEST_F(Formats, EachTypeWritesItsBonusRoundingHalvesToEven) {
    struct Case {
        EParameterType type;
        std::string multiplier;
        std::string add;
        std::string text;
    };
    // Halves go to the even neighbour: 1.125 is a bonus of 12.5, written +12%, while 1.135 gives
    // 13.5 and +14%. OfflineEarning writes the whole multiplier, so 1.5 is 150%. AdditionalHangars
    // reads the addition instead, dropping sign and fraction: -3.7 becomes 3.
    const std::vector<Case> cases = {
        {EParameterType::Speed, "1.25", "0", "+25%"},
        {EParameterType::Speed, "1", "0", "+0%"},
        {EParameterType::Income, "2", "0", "+100%"},
        {EParameterType::Income, "1.125", "0", "+12%"},
        {EParameterType::Income, "1.135", "0", "+14%"},
        {EParameterType::CatShopDiscount, "0.75", "0", "-25%"},
        {EParameterType::CatShopDiscount, "1", "0", "0%"},
        {EParameterType::CatShopDiscount, "0.875", "0", "-12%"},
        {EParameterType::OfflineEarning, "1.5", "0", "150%"},
        {EParameterType::OfflineEarning, "0.5", "0", "50%"},
        {EParameterType::TrackEarningCritChance, "1.1", "0", "10%"},
        {EParameterType::MapLocationIncomeEarning, "3", "0", "x3"},
        {EParameterType::AdditionalHangars, "1", "2", "2"},
        {EParameterType::AdditionalHangars, "1", "-3.7", "3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format(c.type, c.multiplier, c.add), c.text) << c.multiplier << " " << c.add;
    }
    // Large multipliers are shortened with a suffix. The expected text comes from the same helper,
    // so the test does not fix which suffix that is.
    EXPECT_EQ(Format(EParameterType::MapLocationIncomeEarning, "2500000"),
              "x" + SIUtils::GetValueWithSuffix(BigDecimal(2'500'000)));
}

TEST_F(Formats, AMultiplierBeyondTwentyEightDigitsGivesAllItsDigits) {
    // 10^40 + 0.5: the percentage has 43 digits, and the half rounds to the even neighbour.
    const std::string huge = "1" + std::string(40, '0') + ".005";
    // Times 100 this is 10^42 + 0.5, and the half falls to the even 10^42: a one, the forty zeros
    // and two more.
    EXPECT_EQ(Format(EParameterType::OfflineEarning, huge), "1" + std::string(40, '0') + "00%");
    // Speed takes off 1 before the times 100, which leaves 10^42 - 100 + 0.5: forty nines, then
    // 00.5, rounded down to the even 00.
    EXPECT_EQ(Format(EParameterType::Speed, huge), "+" + std::string(40, '9') + "00%");
}

TEST_F(Formats, ATypeWithoutAStrategyFailsAndALaterStrategyReplacesAnEarlierOne) {
    EXPECT_THROW(Format(EParameterType::TrackEarningCritAmount, "2"), core::KeyNotFoundException);

    // A strategy bound later for the same type serves.
    struct Fixed final : IParameterPercentageTextFormatStrategy {
        EParameterType Type() const override { return EParameterType::Speed; }
        std::string Format(ParameterEntity&) override { return "fixed"; }
    };
    auto strategies = AllStrategies();
    strategies.push_back(std::make_shared<Fixed>());
    ParameterPercentageTextFormatter replaced(strategies);
    // Called only to create the Speed entity in the map; the text from the fixture's own formatter
    // is not used.
    Format(EParameterType::Speed, "2");
    EXPECT_EQ(replaced.Format(*entities[EParameterType::Speed]), "fixed");
}

}  // namespace
}  // namespace tindrel
