/*
 * Checks the link between a view, its scene object and an entity. Linking retains the entity and
 * starts listening; the link can end from any of the three sides, and each way calls a different
 * set of the view's hooks but always releases the entity. A recording view counts those hooks, and
 * retain counts show whether anything is still held. Further tests cover refused links, reused
 * entity objects, delayed destruction and pooling.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Item/ItemContext.h"
#include "ecs/views/LinkableViewOf.h"
#include "ecs/views/LinkedUiView.h"
#include "ecs/views/PoolLinkedView.h"
#include "platform/core/Exceptions.h"
#include "platform/ecs/EcsException.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"

namespace tindrel {
namespace {

// Counts the hook calls only, so what is tested is when the base class calls them.
class RecordingItemView final : public LinkedUiView<ItemEntity> {
public:
    using LinkedUiView::LinkedUiView;
    int Listens = 0;
    int Unlistens = 0;
    int Clears = 0;
    int Shows = 0;

protected:
    void Listen(ItemEntity&) override { ++Listens; }
    void Unlisten(ItemEntity&) override { ++Unlistens; }
    void InternalClear() override { ++Clears; }
    void OnShow() override { ++Shows; }
};

// One view on its scene object, and an entity to link it to.
struct Scene {
    Contexts contexts;
    std::shared_ptr<engine::Application> app = std::make_shared<engine::Application>();
    std::shared_ptr<engine::SceneObject> sceneObject = std::make_shared<engine::SceneObject>("CurrencyCounter");
    // Must follow app and sceneObject, as members are initialised in the order they are declared.
    RecordingItemView view{sceneObject, app};
    // Owned by the context; the scene only points to it.
    ItemEntity* entity = contexts.item().CreateEntity();
};

// Scene is a base and not the fixture itself, so a test can also build extra scenes of its own.
class LinkableViewTest : public ::testing::Test, protected Scene {};

TEST_F(LinkableViewTest, LinkHoldsTheEntityAndListens) {
    // Taken as a baseline, since the context already holds the entity before the view does.
    const int held = entity->retainCount();
    view.Link(*entity, contexts.item());
    EXPECT_EQ(view.Listens, 1);
    EXPECT_EQ(view.Entity(), entity);
    EXPECT_EQ(entity->retainCount(), held + 1);
    EXPECT_EQ(view.Hash(), sceneObject->InstanceId());
}

TEST_F(LinkableViewTest, HowTheLinkEndsDecidesWhatTheViewDoes) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> end;
        int clears;
        int unlistens;
    };
    // The numbers are the expected clears, then unlistens. A destroyed entity has nothing left to
    // stop listening to, so the view is only cleared; a destroyed scene object has nothing left to
    // clear, so the view only stops listening.
    const Case cases[] = {
        {"unlink from a live entity", [](Scene& t) { t.view.Unlink(); }, 1, 1},
        {"entity destroyed", [](Scene& t) { t.entity->Destroy(); }, 1, 0},
        {"scene object destroyed", [](Scene& t) { t.sceneObject->DestroyImmediate(); }, 0, 1},
    };
    for (const Case& c : cases) {
        // Each way of ending needs an untouched scene, as the counters and the destroyed objects
        // cannot be reset.
        Scene t;
        const int held = t.entity->retainCount();
        t.view.Link(*t.entity, t.contexts.item());
        c.end(t);
        EXPECT_EQ(t.view.Clears, c.clears) << c.name;
        EXPECT_EQ(t.view.Unlistens, c.unlistens) << c.name;
        EXPECT_EQ(t.view.Entity(), nullptr) << c.name;
        EXPECT_FALSE(t.view.IsLinked()) << c.name;
        // The retain count can be compared with the baseline only while the entity lives; for a
        // destroyed one the context must report that nobody retains it.
        if (t.entity->isEnabled()) {
            EXPECT_EQ(t.entity->retainCount(), held) << c.name;  // left as before Link
            t.entity->Destroy();                                 // the view no longer hears of it
            EXPECT_EQ(t.view.Clears, c.clears) << c.name;
        } else {
            EXPECT_EQ(t.contexts.item().retainedEntitiesCount(), 0) << c.name;  // free to be reused
        }
        t.view.Unlink();  // unlinking an unlinked view does nothing
        EXPECT_EQ(t.view.Clears, c.clears) << c.name;
        EXPECT_EQ(t.view.Unlistens, c.unlistens) << c.name;
    }
}

TEST_F(LinkableViewTest, AReusedEntityObjectIsNotTakenForTheLinkedOne) {
    view.Link(*entity, contexts.item());
    entity->Destroy();
    ItemEntity* reused = contexts.item().CreateEntity();
    // The test means something only if the address is the same: a view that compared pointers
    // alone would believe it was still linked.
    ASSERT_EQ(reused, entity);  // the context hands the same object out again
    EXPECT_EQ(view.Entity(), nullptr);
    EXPECT_EQ(view.Listens, 1);
    view.Link(*reused, contexts.item());  // a fresh link works
    EXPECT_EQ(view.Entity(), reused);
    view.Unlink();
}

TEST_F(LinkableViewTest, LinkingTwiceOrToAnotherEntityClassIsRefused) {
    view.Link(*entity, contexts.item());
    // The second entity is of the right class, so the refusal comes from the existing link alone.
    EXPECT_ANY_THROW(view.Link(*contexts.item().CreateEntity(), contexts.item()));
    view.Unlink();

    CardEntity* card = contexts.card().CreateEntity();
    EXPECT_THROW(view.Link(*card, contexts.card()), core::InvalidCastException);
    EXPECT_FALSE(view.IsLinked());
    // Only the context's own hold is left, so the refused link retained nothing.
    EXPECT_EQ(card->retainCount(), 1);
}

TEST_F(LinkableViewTest, AViewDroppedWhileLinkedLetsGoOfItsEntity) {
    const int held = entity->retainCount();
    {
        // Leaves scope while still linked, so its destructor alone has to release the entity and
        // stop listening.
        RecordingItemView shortLived(std::make_shared<engine::SceneObject>("Temporary"), app);
        shortLived.Link(*entity, contexts.item());
    }
    EXPECT_EQ(entity->retainCount(), held);
    entity->Destroy();  // must not reach the dropped view
    EXPECT_EQ(contexts.item().retainedEntitiesCount(), 0);
}

TEST_F(LinkableViewTest, DestroyEndsTheSceneObjectAtTheEndOfTheFrame) {
    view.Link(*entity, contexts.item());
    // Starts as true so that the test also fails if the posted action never runs.
    bool goneWithinTheFrame = true;
    app->PostInput([&] {
        view.Destroy();
        // Read straight after Destroy, inside the same frame, when both the scene object and the
        // link must still be there.
        goneWithinTheFrame = sceneObject->IsDestroyed() || !view.IsLinked();
    });
    app->Step(0.016f);
    EXPECT_FALSE(goneWithinTheFrame) << "the rest of the frame still finds the view linked";
    EXPECT_TRUE(sceneObject->IsDestroyed());
    EXPECT_FALSE(view.IsLinked());
    EXPECT_EQ(view.Unlistens, 1);
    // The link ended through the scene object, so the view is not cleared.
    EXPECT_EQ(view.Clears, 0);
}

TEST_F(LinkableViewTest, ShowAndHideSwitchTheSceneObject) {
    view.Hide();
    EXPECT_FALSE(sceneObject->IsActive());
    view.Show();
    EXPECT_TRUE(sceneObject->IsActive());
    EXPECT_EQ(view.Shows, 1);
}

TEST_F(LinkableViewTest, APooledViewUnlinksOnDespawn) {
    PoolLinkedView<ItemEntity> pooled(std::make_shared<engine::SceneObject>("Pooled"), app);
    pooled.Link(*entity, contexts.item());
    // Despawn ends the link by itself, with no call to Unlink.
    pooled.Despawn();
    EXPECT_FALSE(pooled.IsLinked());
    EXPECT_EQ(pooled.Entity(), nullptr);
}

}  // namespace
}  // namespace tindrel
