/*
 * Checks the factories that turn models and saved states into units, boxes and usables. Units and
 * boxes take their ids from one shared generator, which skips any id that a restored item already
 * holds. A new unit gets its boost flag from the current speed parameter, while a restored one
 * keeps the flag it was saved with.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/items/BoxFactory.h"
#include "economy/items/UsableFactory.h"
#include "economy/items/UnitFactory.h"
#include "foundation/content/ContentLoader.h"
#include "platform/di/Container.h"
#include "tests/support/economy/SmallWorld.h"

namespace tindrel {
namespace {

std::shared_ptr<ItemsDatabase> TwoModels() {
    return ContentLoader::Read<ItemsDatabase>(
        R"({"_array":[{"Name":"Cat1","Id":1,"Level":1},{"Name":"Cat2","Id":2,"Level":2}]})");
}

TEST(UnitFactory, NewUnitsStartBoostedWhileASpeedBonusIsActive) {
    struct Case {
        const char* add;
        const char* multiplier;
        bool boosted;
    };
    // A unit starts boosted when the addend is above 0 or the multiplier above 1. The neutral pair
    // 0 and 1 gives no boost, nor does a penalty such as 0.9 or -1. Passing the numbers as text
    // keeps 1.01 exact.
    for (const Case c : {Case{"0", "1", false}, Case{"0", "1.01", true}, Case{"0.5", "1", true},
                         Case{"0", "0.9", false}, Case{"-1", "1", false}}) {
        SCOPED_TRACE(std::string(c.add) + " / " + c.multiplier);
        testing::SmallWorld world;
        world.SetParameter(EParameterType::Speed, BigDecimal::Parse(c.add), BigDecimal::Parse(c.multiplier));
        UnitFactory factory(TwoModels(), world.World);
        EXPECT_EQ(factory.Create(1)->IsBoosted.Value(), c.boosted);
        // The overload that takes a model has to agree with the one that takes an id.
        EXPECT_EQ(factory.Create(factory.Create(2)->Model)->IsBoosted.Value(), c.boosted);
    }
}

TEST(UnitFactory, EveryWayOfMakingAUnitGivesTheRightModel) {
    testing::SmallWorld world;
    UnitFactory factory(TwoModels(), world.World);
    auto byId = factory.Create(2);
    EXPECT_EQ(byId->Model->Name, "Cat2");
    EXPECT_NE(byId->Id, Uid::Empty);

    Serialization::Models::UnitState state;
    state.Uid = Uid(424242);
    state.Id = 1;
    // The world has been given no speed bonus, so a true flag afterwards can only come from the
    // state.
    state.IsBoosted = true;
    auto loaded = factory.Create(state);
    EXPECT_EQ(loaded->Id, Uid(424242));
    EXPECT_EQ(loaded->Model->Name, "Cat1");
    EXPECT_TRUE(loaded->IsBoosted.Value()) << "the saved flag wins over the current bonus";
}

// The generator lives for the whole run, so the restored ids are chosen far from
// anything the other tests may have issued, and then every id the generator gives
// until it passes them is checked.
TEST(ItemFactories, RestoredIdsAreNeverIssuedAgain) {
    testing::SmallWorld world;
    UnitFactory units(TwoModels(), world.World);
    BoxFactory boxes;

    // The ids used below are relative to this one, because earlier tests in the same run may have
    // moved the generator.
    const int32_t first = static_cast<int32_t>(units.Create(1)->Id);
    Serialization::Models::BoxState box;
    box.Uid = Uid(first + 2);
    // In a box state Id names the model of the unit inside and becomes UnitModelId; Uid is the
    // identity of the box itself.
    box.Id = 2;
    box.TypeBox = BoxType::Simple;
    auto restoredBox = boxes.Create(box);
    EXPECT_EQ(restoredBox->Id, Uid(first + 2));
    EXPECT_EQ(restoredBox->UnitModelId, 2);
    Serialization::Models::UnitState unit;
    unit.Uid = Uid(first + 3);
    unit.Id = 1;
    units.Create(unit);

    // The gap at first + 1 is still handed out. After it first + 2, held by the box, and first +
    // 3, held by the unit, are skipped, so the box factory gets first + 4 and the unit factory
    // first + 5.
    EXPECT_EQ(units.Create(1)->Id, Uid(first + 1));
    EXPECT_EQ(boxes.Create(1, BoxType::Simple)->Id, Uid(first + 4));
    EXPECT_EQ(units.Create(2)->Id, Uid(first + 5));
}

// The name records which binding produced the object; Use does nothing because these tests never
// need it.
struct NamedUsable final : IUsable {
    explicit NamedUsable(std::string name) : Name(std::move(name)) {}
    std::string Name;
    void Use(const std::shared_ptr<Item>&) override {}
};

TEST(UsableFactory, EachItemTypeGetsANewUsableOfItsOwnBinding) {
    di::Container container;
    // Both bindings serve the same interface and differ by the item type used as id. Being
    // transient, they run their method for each request.
    container.Bind<IUsable>().WithId(ItemType::Unit).AsTransient().FromMethod([] {
        return std::make_shared<NamedUsable>("unit");
    });
    container.Bind<IUsable>().WithId(ItemType::Box).AsTransient().FromMethod([] {
        return std::make_shared<NamedUsable>("box");
    });
    UsableFactory factory(container);
    auto unit = std::make_shared<Unit>(Uid(1), std::make_shared<ItemVo>(), false);
    auto box = std::make_shared<Box>(Uid(2), 1, BoxType::Simple);

    auto first = factory.Create(unit);
    EXPECT_EQ(std::static_pointer_cast<NamedUsable>(first)->Name, "unit");
    EXPECT_EQ(std::static_pointer_cast<NamedUsable>(factory.Create(box))->Name, "box");
    // The first usable is still held here, so its address cannot be reused and different pointers
    // prove a new object.
    EXPECT_NE(factory.Create(unit), first);
}

}  // namespace
}  // namespace tindrel
