/*
 * Runs UiCollection on a test stage, with rows instantiated from a screen the rig writes itself.
 * Each test builds a CollectionRig, which writes the screens, binds the application and the row
 * factory, and instantiates the list node that rows are parented to. AddItem, Clear and RemoveItem
 * change the item list at once, but the nodes of dropped rows live on until application.Step ends
 * the frame. The tests therefore check counts before the step and node destruction after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/interfaces/ILocalizationProvider.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/ui/assets/AssetException.h"
#include "platform/ui/scene/Node.h"
#include "tests/support/ui/StageRig.h"
#include "ui/framework/collections/ItemViewFactory.h"
#include "ui/framework/collections/UiCollection.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel::testing {
namespace {

class RowView final : public ScreenView {
public:
    // The base takes over root before Label is initialised, so BindText has to look the label up
    // through the base and not through the moved-from parameter.
    explicit RowView(std::shared_ptr<ui::Node> root) : ScreenView(std::move(root)), Label(BindText("Label")) {}
    std::shared_ptr<LocalizedText> Label;
};

// How a list of the game names its collection: an empty subclass fixing the item type.
class RowsCollectionView final : public UiCollection<RowView> {
public:
    using UiCollection::UiCollection;
};

using RowFactory = ItemViewFactory<RowView>;

// The row's screen is saved inactive, and its root sits off the origin.
constexpr const char* RowScreen = R"({"root": {"name": "Row", "active": false,
    "rect": {"anchoredPosition": [10, 20], "sizeDelta": [100, 30]},
    "children": [{"name": "Label", "widgets": [{"type": "text", "value": "row"}]}]}})";

struct CollectionRig {
    CollectionRig() {
        rig.Content.WriteScreen("Row", RowScreen);
        rig.Content.WriteScreen("List", R"({"root": {"name": "List", "rect": {"anchoredPosition": [300, 400]}}})");
        // The container hands out the same application the tests step, so nodes the collection
        // gives up are destroyed by fixture.application.Step.
        rig.Container.Bind<engine::IApplication>().FromInstance(application.SelfHandle());
        BindItemFactory<RowFactory>(rig.Container, "Row");
        list = rig.Stage->Screens().Instantiate("List", &rig.Canvases->Canvas(0));
    }
    // Without an argument the collection gets the factory bound for "Row"; a test passes its own
    // to make creation fail.
    std::shared_ptr<RowsCollectionView> MakeCollection(std::shared_ptr<IFactory<RowView>> factory = nullptr) {
        if (!factory) factory = rig.Container.Resolve<IFactory<RowView>>();
        return std::make_shared<RowsCollectionView>(list, factory, rig.Container.Resolve<engine::IApplication>());
    }

    // Members are destroyed in reverse order, so the application declared first outlives the rig
    // whose container holds a handle to it.
    engine::Application application;
    StageRig rig{};
    std::shared_ptr<ui::Node> list;
};

TEST(UiCollectionTest, AddItemParentsKeepingTheLocalTransformAndShowsAnInactiveTemplate) {
    CollectionRig fixture;
    auto collection = fixture.MakeCollection();
    // Held by reference across the adds: the collection must go on returning this same list
    // object, so callers may keep it.
    const auto& items = collection->GetItems();

    auto first = collection->AddItem();
    auto second = collection->AddItem();

    EXPECT_EQ(&collection->GetItems(), &items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], first);
    EXPECT_EQ(items[1], second);
    EXPECT_EQ(collection->Count(), 2);
    EXPECT_EQ(first->Root().Parent(), fixture.list.get());
    EXPECT_EQ(fixture.list->Child(1).InstanceId(), second->Root().InstanceId());
    // The screen is saved with active set to false, so a shown row means that AddItem itself
    // turned it on.
    EXPECT_TRUE(first->IsShown());
    // The list sits at (300, 400). Parenting that kept the world position would have changed these
    // numbers; 10 and 20 are the row's own saved anchored position.
    EXPECT_FLOAT_EQ(first->Root().Transform().AnchoredPosition.x, 10.0f);
    EXPECT_FLOAT_EQ(first->Root().Transform().AnchoredPosition.y, 20.0f);
    EXPECT_NE(first->Root().InstanceId(), second->Root().InstanceId());
}

TEST(UiCollectionTest, ClearEmptiesTheListAtOnceAndTheNodesGoAtTheFramesEnd) {
    CollectionRig fixture;
    auto collection = fixture.MakeCollection();
    // Clearing a collection that has no items is allowed and leaves the count at 0.
    collection->Clear();
    EXPECT_EQ(collection->Count(), 0);

    auto old = collection->AddItem();
    collection->AddItem();
    const auto* items = &collection->GetItems();
    collection->Clear();
    EXPECT_EQ(collection->Count(), 0);
    EXPECT_EQ(&collection->GetItems(), items);

    // Refilled in the same frame: the old rows and the new one coexist until the frame ends.
    auto fresh = collection->AddItem();
    EXPECT_EQ(fixture.list->ChildCount(), 3u);
    EXPECT_FALSE(old->Root().IsDestroyed());

    // Three children are under the list here: two cleared rows and the fresh one. The step ends
    // the frame, which destroys the two and leaves the fresh row as child 0.
    fixture.application.Step(0.016f);
    EXPECT_TRUE(old->Root().IsDestroyed());
    ASSERT_EQ(fixture.list->ChildCount(), 1u);
    EXPECT_EQ(&fixture.list->Child(0), &fresh->Root());
    EXPECT_EQ(collection->Count(), 1);
}

TEST(UiCollectionTest, RemoveItemDropsItsOwnAndLeavesAForeignItemAlone) {
    CollectionRig fixture;
    auto collection = fixture.MakeCollection();
    auto kept = collection->AddItem();
    auto removed = collection->AddItem();
    // Made by the same bound factory but not added to the collection, so it differs from the other
    // rows only in membership.
    auto foreign = fixture.rig.Container.Resolve<IFactory<RowView>>()->Create();

    collection->RemoveItem(removed);
    ASSERT_EQ(collection->Count(), 1);
    EXPECT_EQ(collection->GetItems()[0], kept);

    // The capture has to exist before the call whose message it checks. Removing a foreign item
    // logs and returns; it does not throw.
    core::LogCapture log;
    collection->RemoveItem(foreign);
    EXPECT_TRUE(log.Contains("[UiCollection] The item is not in the collection"));
    EXPECT_EQ(collection->Count(), 1);

    // Destruction waits for the end of the frame, so only after this step does a surviving foreign
    // node prove that RemoveItem did not schedule it.
    fixture.application.Step(0.016f);
    EXPECT_TRUE(removed->Root().IsDestroyed());
    EXPECT_FALSE(foreign->Root().IsDestroyed());
    EXPECT_FALSE(kept->Root().IsDestroyed());
}

TEST(UiCollectionTest, AFailingFactoryAddsNothing) {
    CollectionRig fixture;
    // No screen named "NoSuchRow" is written, so the exception comes from the factory and passes
    // out through AddItem. Count and children both stay at 0, so a failed creation leaves no
    // half-added row behind.
    auto collection = fixture.MakeCollection(std::make_shared<RowFactory>(fixture.rig.Container, "NoSuchRow"));
    EXPECT_THROW(collection->AddItem(), ui::AssetException);
    EXPECT_EQ(collection->Count(), 0);
    EXPECT_EQ(fixture.list->ChildCount(), 0u);
}

}  // namespace
}  // namespace tindrel::testing
