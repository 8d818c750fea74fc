/*
 * Drives a jackpot digit wheel in fixed steps of 0.02 s, and checks the outline component on an
 * image. The Wheel fixture builds the node tree by hand and registers the element with a
 * JackpotSpinRunner; each runner step scrolls the content, and when a digit has passed, the two
 * texts take their next values. Arrivals turns that motion into a string of digits that the tests
 * compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/signals/SignalGetJackpotValue.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/EngineTime.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Outline.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"
#include "ui/framework/elements/JackpotSpinElement.h"
#include "ui/framework/elements/JackpotSpinRunner.h"
#include "ui/framework/elements/UiOutline.h"

namespace tindrel {
namespace {

// A wheel as the jackpot screen lays it out: two digits in a content twice the viewport's height.
struct Wheel : ::testing::Test {
    Wheel() {
        root->Transform().SizeDelta = {40.0f, 60.0f};
        ui::Node& content = root->AddChild("Content");
        // The content hangs from the viewport's top edge and is 120 high in a viewport of 60, so
        // it has exactly one digit's height to scroll.
        content.Transform().AnchorMin = {0.0f, 1.0f};
        content.Transform().AnchorMax = {1.0f, 1.0f};
        content.Transform().Pivot = {0.5f, 1.0f};
        content.Transform().SizeDelta = {0.0f, 120.0f};
        // The order matters: elementList[0] is the digit leaving and elementList[1] the one
        // arriving, which Shown and Arrivals rely on.
        std::array<ui::Text*, 2> texts{&content.AddChild("Leaving").AddComponent<ui::Text>(),
                                       &content.AddChild("Arriving").AddComponent<ui::Text>()};
        auto& scroll = root->AddComponent<ui::ScrollRect>();
        scroll.Content = content.shared_from_this();
        element = &root->AddComponent<JackpotSpinElement>(texts, scroll);
        runner.Add(*element);
    }
    std::string Shown() const { return element->elementList[0]->Value + element->elementList[1]->Value; }
    // The digits that arrive in `seconds` of fixed steps.
    std::string Arrivals(float seconds) {
        std::string arrived;
        // Adding 0.5 rounds to the nearest step, so 1.6 s gives 80 steps even if the float
        // quotient falls just short of 80.
        for (int step = 0; step < static_cast<int>(seconds / 0.02f + 0.5f); ++step) {
            const std::string before = element->elementList[1]->Value;
            runner.Step(0.02f);
            if (element->elementList[1]->Value != before) arrived += element->elementList[1]->Value;
        }
        return arrived;
    }

    // The root owns the element that the runner and the raw pointer refer to. It is declared
    // first, so it is destroyed after the runner.
    std::shared_ptr<ui::Node> root = ui::Node::Create("Digit");
    JackpotSpinRunner runner{std::make_shared<engine::EngineTime>()};
    JackpotSpinElement* element = nullptr;
};

TEST_F(Wheel, AFreshWheelRollsThroughTheDigitsAndRestsOnTheStopNumber) {
    element->stopNumber = 0;
    // A step of no time is enough to set the first digits and the speed without scrolling.
    runner.Step(0.0f);
    EXPECT_EQ(Shown(), "01");
    // A speed of 6 over 0.02 s moves the wheel 0.12 per step. Eight steps reach 0.96 and the ninth
    // passes 1.
    EXPECT_FLOAT_EQ(element->speed, 6.0f);
    EXPECT_FLOAT_EQ(element->scrollRect.VerticalNormalizedPosition(), 1.0f);
    // 0.12 of the way a step: a digit every ninth step, 2 .. 9, then 0, and it stays.
    EXPECT_EQ(Arrivals(1.6f), "23456789");
    // Nine digits need 81 steps. The 80 already run brought eight of them, so this single step
    // brings the stop number.
    EXPECT_EQ(Arrivals(0.02f), "0");
    EXPECT_EQ(Arrivals(1.0f), "");
    EXPECT_EQ(Shown(), "90");
    EXPECT_EQ(element->LastNumb(), 0);
}

TEST_F(Wheel, ASpinningWheelNeverStopsAndAHiddenOneWaits) {
    element->isSpining = true;
    element->stopNumber = 1;
    runner.Step(0.0f);
    // The arriving digit is already 1, the stop number, yet the spinning wheel rolls on. 1.8 s is
    // 90 steps, or ten digits at nine steps each.
    EXPECT_EQ(Arrivals(1.8f), "2345678901");
    root->SetActive(false);
    EXPECT_EQ(Arrivals(1.0f), "");
}

TEST_F(Wheel, TheLastDigitWrapsBothWaysAndTheJackpotColoursTheDigits) {
    element->SetLastNumb(-1);
    EXPECT_EQ(element->LastNumb(), 9);
    element->SetLastNumb(10);
    EXPECT_EQ(element->LastNumb(), 0);

    di::SignalBus bus;
    bus.DeclareSignal<SignalGetJackpotValue>();
    // Initialize connects the element to the bus, so it comes before the first Fire.
    element->Initialize(bus);
    bus.Fire(SignalGetJackpotValue(true));
    for (ui::Text* text : element->elementList) EXPECT_EQ(text->TintColor, (ui::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    bus.Fire(SignalGetJackpotValue(false));
    for (ui::Text* text : element->elementList) EXPECT_EQ(text->TintColor, ui::Color::White());
}

TEST(UiOutlineTest, StartingPutsTheOutlineMaterialOnTheImageAndUpdatesReapplyIt) {
    auto node = ui::Node::Create("Icon");
    auto& image = node->AddComponent<ui::Image>();
    auto& outline = node->AddComponent<UiOutline>(image);
    // Size and colour are set before Start, which carries them to the material and to the drawn
    // outline.
    outline.size = 3.0f;
    outline.color = ui::Color{0.0f, 1.0f, 0.0f, 1.0f};
    outline.Start();
    EXPECT_EQ(outline.GetMaterial().Shader, "Unlit/SpriteOutline HLSL");
    EXPECT_FLOAT_EQ(outline.GetMaterial().Outline, 3.0f);
    const auto* drawn = node->GetComponent<ui::Outline>();
    ASSERT_NE(drawn, nullptr);
    EXPECT_FLOAT_EQ(drawn->Width, 3.0f);
    EXPECT_EQ(drawn->EffectColor, outline.color);

    outline.size = 1.5f;
    outline.color = ui::Color::White();
    // New values reach the drawn outline through this call. The pointer taken after Start still
    // shows them, so the existing component is updated in place.
    outline.UpdateOutline();
    EXPECT_FLOAT_EQ(drawn->Width, 1.5f);
    EXPECT_EQ(drawn->EffectColor, ui::Color::White());
    EXPECT_NE(UiOutline::OutlineId(), UiOutline::OutlineColorId());
}

}  // namespace
}  // namespace tindrel
