#include "ui/framework/effects/FxPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/scene/Node.h"
#include "tests/ui/framework/effects/RecordingFxView.h"

namespace tindrel {
namespace {

using testing::RecordingFxView;

struct FxPoolFixture : ::testing::Test, testing::RecordingFxViews {
    std::shared_ptr<ui::Node> target = ui::Node::Create("Target");
};

TEST_F(FxPoolFixture, MakesTwentyAtOnceAndGrowsOnlyWhenAllAreOut) {
    FxPool<RecordingFxView> pool("CoinFxPool", Factory());
    EXPECT_EQ(made, 20);
    EXPECT_TRUE(lines.empty());  // made, not played
    std::vector<RecordingFxView*> out;
    for (int i = 0; i < 20; ++i) out.push_back(&pool.Spawn(*target));
    EXPECT_EQ(made, 20);
    EXPECT_EQ(pool.NumActive(), 20u);

    // The twenty-first finds none free.
    RecordingFxView& extra = pool.Spawn(*target);
    EXPECT_EQ(made, 21);
    EXPECT_EQ(pool.NumTotal(), 21u);

    // Given back and spawned again, the views are reused: nothing new is made.
    extra.Despawn();
    out[3]->Despawn();
    pool.Spawn(*target);
    pool.Spawn(*target);
    EXPECT_EQ(made, 21);
    EXPECT_EQ(pool.NumActive(), 21u);
}

TEST_F(FxPoolFixture, ASpawnedViewMovesUnderItsParentKeepingItsPlaceAndPlaysAndItsDespawnReturnsExactlyIt) {
    FxPool<RecordingFxView> pool("CoinFxPool", Factory(), 2);
    target->SetLocalPosition({100.0f, 50.0f, 0.0f});
    ui::Node& first = holder->Child(0);
    first.SetLocalPosition({10.0f, 20.0f, 0.0f});

    RecordingFxView& view = pool.Spawn(*target);
    EXPECT_EQ(&view.Node(), &first);
    EXPECT_EQ(first.Parent(), target.get());
    EXPECT_FLOAT_EQ(first.WorldPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(first.WorldPosition().y, 20.0f);
    RecordingFxView& other = pool.Spawn(*target);
    EXPECT_EQ(lines, (std::vector<std::string>{"play Fx0", "play Fx1"}));

    view.Despawn();
    EXPECT_EQ(lines.back(), "stop Fx0");
    EXPECT_EQ(pool.NumActive(), 1u);
    EXPECT_EQ(&pool.Spawn(*target), &view);  // the only free one
    // A view back in the pool cannot be given back again, nor one of another pool.
    other.Despawn();
    EXPECT_THROW(other.Despawn(), std::exception);
    FxPool<RecordingFxView> another("ScienceFxPool", Factory(), 1);
    EXPECT_THROW(another.Despawn(view), std::exception);
}

TEST_F(FxPoolFixture, APoolAskedForANegativeSizeMakesNothingUpFront) {
    FxPool<RecordingFxView> pool("CoinFxPool", Factory(), -5);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(pool.NumTotal(), 0u);
    pool.Spawn(*target);
    EXPECT_EQ(made, 1);
}

// A pool whose views play later only shows a spawned view; giving it back still stops it.
class ShownOnlyPool final : public FxPool<RecordingFxView> {
public:
    using FxPool::FxPool;

protected:
    void OnSpawned(RecordingFxView& item) override { item.Node().SetActive(true); }
};

TEST_F(FxPoolFixture, APoolThatOverridesTheSpawnHookShowsItsViewWithoutPlayingIt) {
    ShownOnlyPool pool("CardItemLootboxFxPool", Factory(), 1);
    holder->Child(0).SetActive(false);
    RecordingFxView& view = pool.Spawn(*target);
    EXPECT_TRUE(view.Node().ActiveSelf());
    EXPECT_TRUE(lines.empty());
    view.Despawn();
    EXPECT_EQ(lines, (std::vector<std::string>{"stop Fx0"}));
}

}  // namespace
}  // namespace tindrel
