/*
 * Sets up a whole hangar board for tests: the world's economy and signals, the screens, the
 * controllers over them and a window that gives them focus. A test places items through the
 * economy, then presses, moves and lifts a pointer through the stage's events. Timers, animations
 * and layout advance in Frame, so the test decides how much time has passed. Results can be read
 * on both sides, from the profile with UnitIn and from the drawn view with Hangar.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/board/DragResolver.h"
#include "economy/board/HangarsManager.h"
#include "economy/items/UnitFactory.h"
#include "economy/profile/ProfileManager.h"
#include "foundation/content/economy/SpriteUnitsDatabase.h"
#include "foundation/content/settings/IconsDatabase.h"
#include "foundation/items/Box.h"
#include "foundation/items/Hangar.h"
#include "foundation/items/Unit.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalAutoMergeTrigger.h"
#include "foundation/signals/SignalExperienceFxFinish.h"
#include "foundation/signals/SignalHangarDrag.h"
#include "foundation/signals/SignalHangarDragState.h"
#include "foundation/signals/SignalHangarUprgade.h"
#include "foundation/signals/SignalLocationSettings.h"
#include "foundation/signals/SignalTrashBinUse.h"
#include "foundation/signals/SignalTutorialComplete.h"
#include "foundation/signals/SignalWindowFocus.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Scheduler.h"
#include "platform/rx/Subject.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Image.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/economy/EconomyFakes.h"
#include "tests/support/economy/EconomyWorld.h"
#include "ui/framework/board/DragableHangarView.h"
#include "ui/framework/board/DropTargetViews.h"
#include "ui/framework/board/HangarsView.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/Window.h"
#include "ui/gameplay/board/DragableHangarController.h"
#include "ui/gameplay/board/HangarsController.h"
#include "ui/gameplay/board/HangarsHoverController.h"

namespace tindrel::testing {

// An application whose Destroy takes a node away at once.
class DestroyingApplication final : public engine::IApplication {
public:
    bool IsFocused() const override { return true; }
    bool IsPaused() const override { return false; }
    // Focus and pause share one subject. Nothing here pushes a value into it, so neither reports a
    // change.
    const rx::IObservable<bool>& FocusChanged() const override { return _focus; }
    const rx::IObservable<bool>& PauseChanged() const override { return _focus; }
    const rx::IObservable<rx::Unit>& Quitting() const override { return _quit; }
    void Quit() override {}
    // The callback is dropped, so work put off to the next frame does not run under this
    // application.
    void NextFrame(std::function<void()>) override {}
    void Destroy(std::shared_ptr<engine::ISceneObject> object) override {
        if (object) object->DestroyImmediate();
    }

private:
    rx::Subject<bool> _focus;
    rx::Subject<rx::Unit> _quit;
};

class BoardWindow final : public WindowOf<DragableHangarController, HangarsController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "BoardTest"; }
};

// The board over the real screens and the real board economy of a small
// world, driven through the stage's event system as a player would.
struct BoardRig {
    explicit BoardRig(int hangars = 6, int maximalHangars = 10) : world(DefaultModels(), hangars, maximalHangars) {
        // Declared before the services and controllers come up, so the bus knows the signals by
        // the time anything subscribes or fires.
        world.bus->DeclareSignal<SignalHangarDrag>();
        world.bus->DeclareSignal<SignalHangarDragState>();
        world.bus->DeclareSignal<SignalHangarUprgade>();
        world.bus->DeclareSignal<SignalTrashBinUse>();
        world.bus->DeclareSignal<SignalTutorialComplete>();
        world.bus->DeclareSignal<SignalLocationSettings>();
        world.bus->DeclareSignal<SignalAutoMergeTrigger>();
        world.bus->DeclareSignal<SignalExperienceFxFinish>();
        world.bus->DeclareSignal<SignalWindowFocus>();
        world.InitializeServices();
        container.Bind<UiStage>().FromInstance(stage);
        canvas = stage->AddCanvas("Canvas", 0);
        icons = IconsDatabase::ReadJson(
            R"({"Sprites": [{"Name": "BoxSimple", "Sprite": "box_simple"}, {"Name": "BoxStore", "Sprite": "box_store"},
                            {"Name": "BoxGold", "Sprite": "box_gold"}]})");
        hangarsView = std::make_shared<HangarsView>(stage->Screens().Instantiate("Hangars", canvas.get()),
                                                    std::make_shared<HangarViewFactory>(container, "Hangar"), app);
        dragView = std::make_shared<DragableHangarView>(stage->Screens().Instantiate("DragableHangar", canvas.get()));
        trashbin = std::make_shared<TrashbinView>(MakeTrashbin());
        hover = std::make_shared<HangarsHoverController>(world.bus, hangarsView, world.profile, world.hangars);
        board = std::make_shared<HangarsController>(hangarsView, world.bus, hover, world.sprites, icons, world.hangars,
                                                    world.sounds, world.profile, world.scheduler);
        drag = std::make_shared<DragableHangarController>(dragView, world.bus, world.sprites, world.hangars,
                                                          world.profile, tutorial, world.dragResolver);
        // Runs before the hangars are added, so the controllers hear of each one as it comes in
        // below.
        hover->Initialize();
        board->Initialize();
        drag->Initialize();
        window = std::make_shared<BoardWindow>(drag, board);
        window->SetState(UiWindowState{true, true});
        // The board makes a view for each hangar as it is added, so with the default 6 the
        // collection holds six. The frame that follows lays them out, which has to happen before
        // their centres can serve as pointer positions.
        for (int i = 0; i < hangars; ++i) world.hangars->Add(*world.profile);
        Frame();
    }

    // The reverse of the order they were initialized in. This body runs before any member is
    // destroyed, so the bus, world and views are all still there.
    ~BoardRig() {
        drag->Dispose();
        board->Dispose();
        hover->Dispose();
    }

    // The trash bin as the HUD lays it out: a drop target whose image takes the pointer.
    std::shared_ptr<ui::Node> MakeTrashbin() {
        ui::Node& node = canvas->AddChild("Trashbin");
        // Hangs from the canvas's lower right corner by its own: on a canvas 720 wide it spans 600
        // to 712 across and 0 to 104 up.
        node.Transform().AnchorMin = node.Transform().AnchorMax = {1.0f, 0.0f};
        node.Transform().Pivot = {1.0f, 0.0f};
        node.Transform().SizeDelta = {112.0f, 104.0f};
        node.Transform().AnchoredPosition = {-8.0f, 0.0f};
        ui::Node& image = node.AddChild("Image");
        image.Transform().AnchorMin = {0.0f, 0.0f};
        image.Transform().AnchorMax = {1.0f, 1.0f};
        image.Transform().SizeDelta = {0.0f, 0.0f};
        image.AddComponent<ui::Image>();
        return node.shared_from_this();
    }

    // Adds the unit to the profile and then to the slot, because the two are kept apart: Units
    // lists what the player owns, the hangar what is parked in it. The pointer returned is the one
    // placed, so a test may change the unit afterwards, such as its IsWorking.
    std::shared_ptr<Unit> PlaceUnit(int level, int slot) {
        auto unit = world.unitFactory->Create(level);
        world.profileManager->AddItem(*world.profile, unit);
        world.hangars->Occupy(*world.profile, slot, unit, HangarItemAddType::Add);
        return unit;
    }

    // Goes into the slot alone, not into the profile's Units, so counts of units leave boxes out.
    // The uid comes from the slot, 904 for slot 4, which keeps boxes in different slots apart.
    std::shared_ptr<Box> PlaceBox(BoxType type, int slot) {
        auto box = std::make_shared<Box>(Uid(900 + slot), 1, type);
        world.hangars->Occupy(*world.profile, slot, box, HangarItemAddType::Add);
        return box;
    }

    // Null for an empty slot and for a box alike; the type is tested first because the static cast
    // checks nothing itself. The slot must exist.
    std::shared_ptr<Unit> UnitIn(int slot) const {
        const auto& item = world.profile->Hangars[static_cast<size_t>(slot)]->GetItem();
        return item && item->Type() == ItemType::Unit ? std::static_pointer_cast<Unit>(item) : nullptr;
    }

    HangarView& Hangar(int slot) const { return *hangarsView->Collection.GetItems().at(static_cast<size_t>(slot)); }

    // One frame: timers, animations, then the layouts.
    void Frame(float seconds = 1.0f / 60.0f) {
        world.scheduler->Update(seconds, seconds);
        stage->Animations().Update(seconds);
        stage->Tweens().Update(seconds, seconds);
        stage->LateTick();
    }

    static ui::Vector2 Centre(const ui::Node& node) { return node.WorldRect().Center(); }
    ui::Vector2 CentreOf(int slot) const { return Centre(Hangar(slot).Root()); }

    // A press, moves with a frame after each, and, unless held, the release.
    void DragPointer(ui::Vector2 from, ui::Vector2 to, bool release = true, int pointer = 0, int moves = 4) {
        auto& events = stage->Events();
        events.PointerDown(pointer, from);
        Frame();
        for (int i = 1; i <= moves; ++i) {
            // The last step has t = 1 and lands on the target: with 4 moves from x 100 to 300 the
            // pointer stops at 150, 200, 250 and 300. The stops between let hangars on the way be
            // passed over.
            const float t = static_cast<float>(i) / static_cast<float>(moves);
            events.PointerMove(pointer, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            Frame();
        }
        // With release false the pointer stays down until the test calls Release with the same
        // pointer number.
        if (release) Release(to, pointer);
    }
    void Release(ui::Vector2 at, int pointer = 0) {
        stage->Events().PointerUp(pointer, at);
        Frame();
    }
    // Down and up at one point with no move between, so the press counts as a click and not as a
    // drag.
    void Tap(ui::Vector2 at) {
        stage->Events().PointerDown(0, at);
        stage->Events().PointerUp(0, at);
        Frame();
    }

    // Comes first and so is destroyed last, after the controllers and views that use its bus,
    // profile and hangars.
    EconomyWorld world;
    std::shared_ptr<UiStage> stage = std::make_shared<UiStage>(std::string(TINDREL_SOURCE_DIR) + "/content", nullptr);
    di::Container container;
    std::shared_ptr<ui::Node> canvas;
    std::shared_ptr<DestroyingApplication> app = std::make_shared<DestroyingApplication>();
    std::shared_ptr<IconsDatabase> icons;
    std::shared_ptr<FixedTutorial> tutorial = std::make_shared<FixedTutorial>();
    std::shared_ptr<HangarsView> hangarsView;
    std::shared_ptr<DragableHangarView> dragView;
    std::shared_ptr<TrashbinView> trashbin;
    std::shared_ptr<HangarsHoverController> hover;
    std::shared_ptr<HangarsController> board;
    std::shared_ptr<DragableHangarController> drag;
    std::shared_ptr<BoardWindow> window;
};

}  // namespace tindrel::testing
