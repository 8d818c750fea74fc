#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/ui/pools/MemoryPool.h"
#include "platform/ui/scene/Node.h"

namespace tindrel::ui {
namespace {

// A pooled effect as the effect pools use it: a node that plays while it is out.
struct Effect {
    std::shared_ptr<Node> View = Node::Create("Effect", false);
    std::string Log;
    bool Playing = false;
};

struct EffectPool {
    explicit EffectPool(std::size_t initialSize)
        : Pool("EffectPool", [this] { ++Made; return std::make_shared<Effect>(); }, initialSize,
               {[](Effect& item) { item.Log += "created;"; },
                [](Node* parent, Effect& item) { item.View->SetParent(parent, true); },
                [](Effect& item) {
                    item.Playing = true;
                    item.View->SetActive(true);
                },
                [](Effect& item) {
                    item.Playing = false;
                    item.View->SetActive(false);
                    item.View->Transform().LocalScale = {1, 1, 1};
                }}) {}

    int Made = 0;
    MemoryPool<Effect, Node*> Pool;
};

TEST(MemoryPoolTest, ItMakesItsInitialItemsAtOnceAndHandsOutOnlyFreeOnes) {
    EffectPool effects(3);
    EXPECT_EQ(effects.Made, 3);
    auto parent = Node::Create("Parent");
    std::set<Effect*> out;
    for (int i = 0; i < 3; ++i) out.insert(effects.Pool.Spawn(parent.get()).get());
    EXPECT_EQ(out.size(), 3u);
    EXPECT_EQ(effects.Made, 3);
    EXPECT_EQ(effects.Pool.NumActive(), 3u);

    // Empty: it grows by one, and the new item goes through the same steps.
    auto extra = effects.Pool.Spawn(parent.get());
    EXPECT_EQ(effects.Made, 4);
    EXPECT_FALSE(out.count(extra.get()));
    EXPECT_EQ(extra->Log, "created;");
    EXPECT_TRUE(extra->Playing);
    EXPECT_EQ(extra->View->Parent(), parent.get());
}

TEST(MemoryPoolTest, DespawnResetsTheItemAndItComesBackOldestReturnedFirst) {
    EffectPool effects(2);
    auto first = effects.Pool.Spawn(nullptr);
    auto second = effects.Pool.Spawn(nullptr);
    first->View->Transform().LocalScale = {3, 3, 3};
    effects.Pool.Despawn(*first);
    effects.Pool.Despawn(*second);
    EXPECT_FALSE(first->Playing);
    EXPECT_FALSE(first->View->ActiveSelf());
    EXPECT_EQ(first->View->Transform().LocalScale.x, 1.0f);
    EXPECT_EQ(effects.Pool.NumInactive(), 2u);
    EXPECT_EQ(effects.Pool.Spawn(nullptr), first);
    EXPECT_EQ(effects.Pool.Spawn(nullptr), second);
    EXPECT_EQ(effects.Made, 2);
}

TEST(MemoryPoolTest, ItRefusesItemsThatAreNotOutFromIt) {
    EffectPool effects(1);
    EffectPool others(1);
    auto item = effects.Pool.Spawn(nullptr);
    auto foreign = others.Pool.Spawn(nullptr);
    Effect stranger;

    EXPECT_THROW(effects.Pool.Despawn(*foreign), core::InvalidOperationException);
    EXPECT_THROW(effects.Pool.Despawn(stranger), core::InvalidOperationException);
    effects.Pool.Despawn(*item);
    EXPECT_THROW(effects.Pool.Despawn(*item), core::InvalidOperationException);
    // Refusals changed nothing: the one free item is handed out once.
    EXPECT_EQ(effects.Pool.NumInactive(), 1u);
    EXPECT_EQ(effects.Pool.Spawn(nullptr), item);
    EXPECT_EQ(effects.Pool.NumInactive(), 0u);
    EXPECT_TRUE(others.Pool.Owns(*foreign));
    EXPECT_FALSE(effects.Pool.Owns(*foreign));
}

}  // namespace
}  // namespace tindrel::ui
