/*
 * Checks the two components that turn scene events into calls on the sounds service, with a
 * recording fake in the service's place. ButtonRig sends a pointer press through the stage's own
 * event system, while the SoundCall test calls the component directly. The fake's lists grow over
 * a whole test, so a later check covers the earlier plays as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "tests/support/economy/EconomyFakes.h"
#include "tests/support/ui/StageRig.h"
#include "ui/framework/services/sound/SoundButton.h"
#include "ui/framework/services/sound/SoundCall.h"

namespace tindrel::testing {
namespace {

using Lines = std::vector<std::string>;

// A button filling the game's canvas, with a sound button on its node.
struct ButtonRig {
    StageRig stage;
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
    ui::Node* node = nullptr;
    SoundButton* sound = nullptr;
    int clicks = 0;
    rx::Disposable clicked;

    ButtonRig() {
        node = &stage.Canvases->Canvas(static_cast<int>(ECanvasId::Ui)).AddChild("Buy");
        // Anchors at opposite corners stretch the button over the whole canvas, so the fixed press
        // point (360, 640) hits it.
        node->Transform().AnchorMin = {0.0f, 0.0f};
        node->Transform().AnchorMax = {1.0f, 1.0f};
        node->AddComponent<ui::Image>();
        auto& button = node->AddComponent<ui::Button>();
        sound = &node->AddComponent<SoundButton>(sounds, "BuyUnit");
        // The handler captures this, so the rig must not be copied or moved once it is built.
        clicked = button.OnClick().Subscribe([this](const rx::Unit&) { ++clicks; });
    }
    void Press() {
        stage.Stage->Events().PointerDown(0, {360.0f, 640.0f});
        stage.Stage->Events().PointerUp(0, {360.0f, 640.0f});
    }
};

TEST(SoundComponentsTest, ASoundButtonPlaysItsTrackOnPressUnlessMutedAndTheButtonStillClicks) {
    ButtonRig rig;
    rig.stage.Stage->Events().PointerDown(0, {360.0f, 640.0f});
    EXPECT_EQ(rig.sounds->Sounds, Lines{"BuyUnit"}) << "the sound comes with the press, before the release";
    rig.stage.Stage->Events().PointerUp(0, {360.0f, 640.0f});
    EXPECT_EQ(rig.clicks, 1);

    rig.sound->Mute = true;
    rig.Press();
    // Still the one entry from the first press: the muted press added nothing, though its click
    // counted.
    EXPECT_EQ(rig.sounds->Sounds, Lines{"BuyUnit"});
    EXPECT_EQ(rig.clicks, 2);

    rig.sound->Mute = false;
    rig.sounds.reset();  // the scene's sounds are gone: a press plays nothing and fails nothing
    // The rig's own pointer is null by now, so the click count is all that can be checked.
    rig.Press();
    EXPECT_EQ(rig.clicks, 3);
}

TEST(SoundComponentsTest, ASoundCallPlaysAndStopsByNameAndAMutedOneStillStops) {
    auto sounds = std::make_shared<RecordingSounds>();
    auto node = ui::Node::Create("LootboxOpening");
    auto& call = node->AddComponent<SoundCall>(sounds);
    call.Tempest("Thunder");
    call.Tempestloop("CardLanding");
    call.StopSound("CardLanding");
    // The fake writes a looping play as the name followed by " loop", which tells Tempestloop from
    // Tempest.
    EXPECT_EQ(sounds->Sounds, (Lines{"Thunder", "CardLanding loop"}));
    EXPECT_EQ(sounds->Stopped, Lines{"CardLanding"});

    call.Mute = true;
    call.Tempest("Thunder");
    call.Tempestloop("CardLanding");
    call.StopSound("Thunder");
    // Both entries date from before the mute. Stops still go through, so a loop started earlier
    // can be ended while muted.
    EXPECT_EQ(sounds->Sounds.size(), 2u);
    EXPECT_EQ(sounds->Stopped, (Lines{"CardLanding", "Thunder"}));
}

}  // namespace
}  // namespace tindrel::testing
