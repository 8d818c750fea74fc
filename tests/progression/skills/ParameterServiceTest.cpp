/*
 * Tests how parameters are created, changed and read. A parameter is an entity with an add part
 * and a multiplier: InitializeParameterSystem creates them from defaults, ParameterService adds
 * and takes off skill deltas, LevelLocationParametersService overwrites one multiplier, and
 * SetAdditionalHangarsSystem turns one add part into a slot count. The tests work on the entities
 * in the contexts directly and compare values as BigDecimal, so rounding cannot hide a drift.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/board/IAdditionalHangarsCountService.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/content/skills/DefaultParametersDatabase.h"
#include "platform/core/Exceptions.h"
#include "platform/ecs/Systems.h"
#include "progression/skills/InitializeParameterSystem.h"
#include "progression/skills/LevelLocationParametersService.h"
#include "progression/skills/ParameterService.h"
#include "progression/skills/SetAdditionalHangarsSystem.h"
#include "tests/progression/skills/ParameterHandlers.h"
#include "tests/support/economy/SmallWorld.h"

namespace tindrel {
namespace {

using testing::AllParameterHandlers;

// Exact equality, scale included: an Add then Remove must give back the very value.
std::string Text(const BigDecimal& value) { return value.ToString(); }

TEST(ParameterService, DeltasAddUpExactlyAndComeOffExactly) {
    testing::SmallWorld world;
    ParameterService service(AllParameterHandlers(world.World));
    const ParameterVo half(EParameterType::Income, EOperationType::Multiply, 0.5f);
    const ParameterVo quarter(EParameterType::Income, EOperationType::Multiply, 0.25f);
    const ParameterVo tenth(EParameterType::Speed, EOperationType::Add, 0.1f);
    // Read before any change, so the end of the test compares with the world's own start value and
    // not an assumed one.
    const BigDecimal startIncome = world.Parameter(EParameterType::Income).multiplier()->Value;

    service.Add(half);
    service.Add(quarter);
    service.Add(tenth);
    // Multiply deltas are summed onto the multiplier, not multiplied together: 1 + 0.5 + 0.25 =
    // 1.75, where a product of 1.5 and 1.25 would give 1.875.
    EXPECT_EQ(
        BigDecimal::Compare(world.Parameter(EParameterType::Income).multiplier()->Value, BigDecimal::Parse("1.75")), 0);
    // The exact value of the float 0.1f. The delta is taken over digit for digit and not rounded
    // to 0.1, which is what lets Remove cancel it.
    EXPECT_EQ(Text(world.Parameter(EParameterType::Speed).add()->Value), "0.100000001490116119384765625");
    EXPECT_EQ(BigDecimal::Compare(world.Parameter(EParameterType::Income).add()->Value, BigDecimal::Zero), 0)
        << "a multiply delta leaves the add part";

    // Taken off in another order than they were put on, since skills may end in any order.
    service.Remove(quarter);
    service.Remove(half);
    service.Remove(tenth);
    EXPECT_EQ(BigDecimal::Compare(world.Parameter(EParameterType::Income).multiplier()->Value, startIncome), 0);
    EXPECT_EQ(BigDecimal::Compare(world.Parameter(EParameterType::Speed).add()->Value, BigDecimal::Zero), 0);
}

TEST(ParameterService, BadRowsAndBadCompositionsAreRefused) {
    testing::SmallWorld world;
    ParameterService service(AllParameterHandlers(world.World));
    const ParameterVo unknownOperation(EParameterType::Speed, static_cast<EOperationType>(2), 1.0f);
    EXPECT_THROW(service.Add(unknownOperation), core::ArgumentOutOfRangeException);
    // The refusal must come before any write: both parts still hold their neutral values, 0 and 1.
    EXPECT_EQ(BigDecimal::Compare(world.Parameter(EParameterType::Speed).add()->Value, BigDecimal::Zero), 0);
    EXPECT_EQ(BigDecimal::Compare(world.Parameter(EParameterType::Speed).multiplier()->Value, BigDecimal::One), 0);

    // With only the speed handler, an income row has nowhere to go and must throw instead of being
    // dropped.
    ParameterService onlySpeed({std::make_shared<SpeedParameterImpls>(world.World)});
    EXPECT_THROW(onlySpeed.Add(ParameterVo(EParameterType::Income, EOperationType::Add, 1.0f)),
                 core::KeyNotFoundException);

    // A second handler for the same type is refused by the constructor, before the service can be
    // used.
    EXPECT_THROW(ParameterService({std::make_shared<SpeedParameterImpls>(world.World),
                                   std::make_shared<SpeedParameterImpls>(world.World)}),
                 core::ArgumentException);
}

TEST(LevelLocationParametersService, TheLocationFactorIsSetNotAdded) {
    testing::SmallWorld world;
    ParameterService skills(AllParameterHandlers(world.World));
    LevelLocationParametersService locations(world.World);
    // Puts the multiplier at 1.5 first. Setting the factor 3 must then give 3; adding would give
    // 4.5, so the skill's delta is overwritten.
    skills.Add(ParameterVo(EParameterType::MapLocationIncomeEarning, EOperationType::Multiply, 0.5f));
    LocationVo location;
    location.Multiply = 3;
    locations.SetLevelLocations(location);
    EXPECT_EQ(BigDecimal::Compare(world.Parameter(EParameterType::MapLocationIncomeEarning).multiplier()->Value, 3), 0);

    // A reset of the world replaces the entity; the next call finds the new one.
    world.World->parameter().Reset();
    ParameterExtensions::CreateParameter(world.World->parameter(), EParameterType::MapLocationIncomeEarning,
                                         BigDecimal::Zero, BigDecimal::One);
    location.Multiply = 4;
    locations.SetLevelLocations(location);
    EXPECT_EQ(BigDecimal::Compare(world.Parameter(EParameterType::MapLocationIncomeEarning).multiplier()->Value, 4), 0);
}

// Stands in for the hangar service and keeps each amount it is given, so a test sees both the
// values and the number of calls.
class RecordingHangarsCount final : public IAdditionalHangarsCountService {
public:
    std::vector<int32_t> Counts;
    void AdditionalHangarInitialize() override {}
    void SetSuspended(bool) override {}
    void SetAdditionalHangars(int32_t amount) override { Counts.push_back(amount); }
};

TEST(SetAdditionalHangarsSystem, TheWholePartOfTheAddPartBecomesTheExtraSlots) {
    struct Case {
        const char* name;
        EParameterType type;
        bool onAdd;
        const char* value;
        std::vector<int32_t> counts;
    };
    // Fractions are cut toward zero: 2.9 gives 2 and -0.5 gives 0. -1.5 would be cut to -1, so
    // that case shows the floor at 0. An empty list means the service must not be called at all,
    // not that it gets 0.
    const Case cases[] = {
        {"2.9 gives 2", EParameterType::AdditionalHangars, true, "2.9", {2}},
        {"-0.5 gives 0", EParameterType::AdditionalHangars, true, "-0.5", {0}},
        {"-1.5 gives 0: never fewer than no extra slots", EParameterType::AdditionalHangars, true, "-1.5", {0}},
        {"its multiplier is not read", EParameterType::AdditionalHangars, false, "3", {}},
        {"another parameter's add is not read", EParameterType::Speed, true, "3", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::SmallWorld world;
        auto hangars = std::make_shared<RecordingHangarsCount>();
        auto system = std::make_shared<SetAdditionalHangarsSystem>(world.World, hangars);
        ecs::Systems systems;
        systems.Add(system);
        // Initialized before the parameter changes, so the change happens while the system is
        // already in place, and the Execute below has to pick it up.
        systems.Initialize();
        if (c.onAdd) {
            world.Parameter(c.type).ReplaceAdd(BigDecimal::Parse(c.value));
        } else {
            world.Parameter(c.type).ReplaceMultiplier(BigDecimal::Parse(c.value));
        }
        systems.Execute();
        EXPECT_EQ(hangars->Counts, c.counts);
    }
}

TEST(InitializeParameterSystem, CreatesEveryParameterFromItsDefaultsInTypeOrder) {
    // The row for type 7 comes first on purpose: the entities must follow the order of the types,
    // not of the rows.
    auto defaults = ContentLoader::Read<DefaultParametersDatabase>(
        R"({"parameters":[{"Type":7,"Add":2,"Multiply":1},{"Type":0,"Add":0,"Multiply":1},{"Type":1,"Add":0,"Multiply":1},{"Type":2,"Add":0,"Multiply":1},{"Type":3,"Add":0,"Multiply":1},{"Type":4,"Add":0,"Multiply":2},{"Type":5,"Add":0,"Multiply":1.05},{"Type":6,"Add":0,"Multiply":1}]})");
    auto world = std::make_shared<Contexts>();
    InitializeParameterSystem system(world, defaults);
    system.Initialize();
    const auto entities = world->parameter().GetEntities();
    ASSERT_EQ(entities.size(), 8u);
    for (size_t i = 0; i < entities.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(entities[i]->type()->Value), i);
    }
    // The default passes through a float, so the expected value is built from 1.05f; the decimal
    // 1.05 would have a different text.
    EXPECT_EQ(Text(entities[5]->multiplier()->Value), Text(BigDecimal(1.05f)));
    EXPECT_EQ(BigDecimal::Compare(entities[7]->add()->Value, 2), 0);

    auto missing =
        ContentLoader::Read<DefaultParametersDatabase>(R"({"parameters":[{"Type":0,"Add":0,"Multiply":1}]})");
    // Only type 0 has a row. Creation goes in type order, so the first gap is type 1, the Income
    // named in the message.
    InitializeParameterSystem broken(std::make_shared<Contexts>(), missing);
    // Caught by hand because the message is checked too, which EXPECT_THROW cannot do. FAIL
    // records the failure and returns if nothing is thrown.
    try {
        broken.Initialize();
        FAIL() << "expected the missing default to fail";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "[DefaultParametersDatabase] Not found default parameter with type: Income");
    }
}

}  // namespace
}  // namespace tindrel
