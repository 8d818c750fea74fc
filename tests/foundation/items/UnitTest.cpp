/*
 * Checks how units keep their own numbers apart from the model they were made from, and how units,
 * boxes and related records are saved and restored. A unit has two sets of operations: Parameters,
 * which may be changed, and Base, which stays at the model's values. The tests change one set and
 * read the others to find sharing that should not be there. Restoring is also checked for what it
 * announces to subscribers.
 */
#include "foundation/items/Unit.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/items/BoughtItemVo.h"
#include "foundation/items/Box.h"
#include "foundation/items/WorkingUnit.h"
#include "platform/core/Exceptions.h"
#include "tests/foundation/items/ItemFixtures.h"
#include "tests/foundation/numbers/NumberPrinters.h"

namespace tindrel {
namespace {

using testing::D;
using testing::MakeUnit;
using testing::Model;

TEST(UnitTest, BonusesOnParametersReachNeitherBaseNorTheModel) {
    auto model = Model(1, 1, "2", "10");
    auto unit = MakeUnit(1, model);

    // Parameters and Base hold pointers to operations, so if both pointed to the same one, this
    // change would show in Base.Speed as 50 instead of 2.
    unit->Parameters.Speed->SetAmount(D("50"));
    unit->Parameters.Profit->SetMultiply(D("3"));

    EXPECT_EQ(unit->Parameters.Speed->Value(), D("50"));
    EXPECT_EQ(unit->Base.Speed->Value(), D("2"));
    EXPECT_EQ(model->Parameters.Speed.Value(), D("2"));
    EXPECT_EQ(unit->Base.Profit->Value(), D("10"));
    EXPECT_EQ(model->Parameters.Profit.Value(), D("10"));
    EXPECT_FALSE(unit->IsWorking);
    // The model itself is shared, not copied: the unit returns the very pointer it was given.
    EXPECT_EQ(unit->Model, model);
}

TEST(UnitTest, ParametersCloneSharesTheOperations) {
    auto unit = MakeUnit(1, Model(1));
    // Clone copies the pointers, not the operations behind them, so the change made through the
    // clone is seen in the unit.
    UnitParameters clone = unit->Parameters.Clone();
    clone.Speed->SetAmount(D("9"));
    EXPECT_EQ(unit->Parameters.Speed->Value(), D("9"));
    EXPECT_EQ(unit->Base.Speed->Value(), D("2"));

    // A new set from the row is independent of both.
    UnitParameters fresh = unit->Model->Parameters.GetParameters();
    // GetParameters makes new operations from the row, so this write leaves the unit's profit at
    // 10.
    fresh.Profit->SetAmount(D("1"));
    EXPECT_EQ(unit->Parameters.Profit->Value(), D("10"));
}

TEST(UnitTest, RefusesAMissingModel) {
    EXPECT_THROW(Unit(Uid(1), nullptr, false), core::ArgumentNullException);
}

TEST(UnitTest, SavedFormsCarryUidTypeAndModel) {
    auto unit = MakeUnit(11, Model(42), true);
    const auto unitState = unit->Serialize();
    EXPECT_EQ(unitState.Uid, Uid(11));
    EXPECT_EQ(unitState.Type, ItemType::Unit);
    // Id in the saved form is the model's id, 42; the unit's own identity is in Uid.
    EXPECT_EQ(unitState.Id, 42);
    EXPECT_TRUE(unitState.IsBoosted);

    const auto boxState = Box(Uid(12), 42, BoxType::Gold).Serialize();
    EXPECT_EQ(boxState.Uid, Uid(12));
    EXPECT_EQ(boxState.Type, ItemType::Box);
    EXPECT_EQ(boxState.Id, 42);
    EXPECT_EQ(boxState.TypeBox, BoxType::Gold);

    const auto workingState = WorkingUnit(unit, 0.75f).Serialize();
    // The working unit's record refers to its unit by uid and adds the progress.
    EXPECT_EQ(workingState.Uid, Uid(11));
    EXPECT_FLOAT_EQ(workingState.Progress, 0.75f);

    BoughtItemVo bought;
    bought.Deserialize(BoughtItemVo(5, 3).Serialize());
    EXPECT_EQ(bought.Id, 5);
    EXPECT_EQ(bought.Count, 3);
}

TEST(UnitTest, DeserializeRestoresUidAndNotifiesOnlyAChangedBoostedFlag) {
    auto unit = MakeUnit(1, Model(1), true);
    std::vector<bool> heard;
    auto subscription = unit->IsBoosted.Subscribe([&](bool value) { heard.push_back(value); });
    // Subscribing delivers the current value at once, so the list already holds one true before
    // any change.
    ASSERT_EQ(heard, std::vector<bool>{true});

    Serialization::Models::UnitState state;
    state.Uid = Uid(30);
    state.Id = 1;
    state.IsBoosted = true;
    unit->Deserialize(state);
    EXPECT_EQ(unit->Id, Uid(30));
    // The uid has changed, but the flag was true before and after, so subscribers hear nothing
    // new.
    EXPECT_EQ(heard, std::vector<bool>{true});

    state.IsBoosted = false;
    unit->Deserialize(state);
    // Only the real change from true to false adds an entry.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace tindrel
