#include <gtest/gtest.h>

#include "platform/ui/anim/ParticleComponent.h"

#include <functional>

#include "platform/ui/scene/Canvas.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Graphic.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/LayoutElement.h"
#include "platform/ui/widgets/LayoutGroup.h"
#include "platform/ui/widgets/Flippable.h"
#include "platform/ui/widgets/Mask.h"
#include "platform/ui/widgets/Outline.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"

namespace tindrel::ui {
namespace {

// The draw list and the scene's lookups tell components apart by their kind
// alone, so every component must carry the kind of its own type.
TEST(ComponentKindTest, EachComponentCarriesTheKindOfItsType) {
    struct Row {
        const char* Name;
        std::function<Component&(Node&)> Add;
        ComponentKind Expected;
    };
    const Row rows[] = {
        {"Image", [](Node& n) -> Component& { return n.AddComponent<Image>(); }, ComponentKind::Image},
        {"Text", [](Node& n) -> Component& { return n.AddComponent<Text>(); }, ComponentKind::Text},
        {"CanvasGroup", [](Node& n) -> Component& { return n.AddComponent<CanvasGroup>(); },
         ComponentKind::CanvasGroup},
        {"Mask", [](Node& n) -> Component& { return n.AddComponent<Mask>(); }, ComponentKind::Mask},
        {"ScrollRect", [](Node& n) -> Component& { return n.AddComponent<ScrollRect>(); }, ComponentKind::ScrollRect},
        {"Outline", [](Node& n) -> Component& { return n.AddComponent<Outline>(); }, ComponentKind::Outline},
        {"Flippable", [](Node& n) -> Component& { return n.AddComponent<Flippable>(); }, ComponentKind::Flippable},
        {"Button", [](Node& n) -> Component& { return n.AddComponent<Button>(); }, ComponentKind::Other},
        {"Canvas", [](Node& n) -> Component& { return n.AddComponent<Canvas>(); }, ComponentKind::Other},
        {"HorizontalLayoutGroup", [](Node& n) -> Component& { return n.AddComponent<HorizontalLayoutGroup>(); },
         ComponentKind::LayoutGroup},
        {"VerticalLayoutGroup", [](Node& n) -> Component& { return n.AddComponent<VerticalLayoutGroup>(); },
         ComponentKind::LayoutGroup},
        {"GridLayoutGroup", [](Node& n) -> Component& { return n.AddComponent<GridLayoutGroup>(); },
         ComponentKind::LayoutGroup},
        {"LayoutElement", [](Node& n) -> Component& { return n.AddComponent<LayoutElement>(); },
         ComponentKind::LayoutElement},
        {"ParticleComponent", [](Node& n) -> Component& { return n.AddComponent<ParticleComponent>(ParticleSettings{}); },
         ComponentKind::Particles},
    };
    for (const Row& row : rows) {
        auto node = Node::Create("Node");
        EXPECT_EQ(row.Add(*node).Kind(), row.Expected) << row.Name;
    }
}

TEST(ComponentKindTest, LookupsByKindFindOnlyTheirTypeAndOthersStillFindBaseTypes) {
    auto node = Node::Create("Row");
    node->AddComponent<Button>();
    Text& text = node->AddComponent<Text>();
    Image& image = node->AddComponent<Image>();
    const Node& view = *node;

    EXPECT_EQ(view.GetComponent<Image>(), &image);
    EXPECT_EQ(view.GetComponent<const Text>(), &text);
    EXPECT_EQ(view.GetComponent<Mask>(), nullptr);
    // A base type has no kind of its own: the first component that is one.
    EXPECT_EQ(view.GetComponent<Graphic>(), &text);

    const Component* first = node->Components()[0].get();
    const Component* second = node->Components()[1].get();
    EXPECT_EQ(ComponentAs<Text>(first), nullptr);
    EXPECT_EQ(ComponentAs<Text>(second), &text);
    EXPECT_EQ(ComponentAs<Image>(second), nullptr);
    EXPECT_EQ(ComponentAs<Image>(static_cast<const Component*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace tindrel::ui
