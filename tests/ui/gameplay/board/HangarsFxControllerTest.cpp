/*
 * Merges two cats on a board and follows the experience trail that the merge sends to the avatar
 * in the HUD. FlightRig joins a real pool, a real flight animation and the controller to the
 * board's stage and signal bus, and announces a HUD window so that the mapper has elements before
 * the controller starts. The tests move time by calling rig.Frame in bounded loops, and read
 * progress from two signals and the pool's counts. One test follows a trail until it lands and is
 * reused; the other leaves the avatar out of the HUD and expects a log line and no flight.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/interfaces/WindowState.h"
#include "foundation/signals/SignalWindowActive.h"
#include "platform/core/Log.h"
#include "platform/ui/anim/ParticleSystem.h"
#include "tests/support/core/ScriptedRandom.h"
#include "tests/ui/gameplay/board/BoardRig.h"
#include "ui/framework/effects/ExperienceFxPool.h"
#include "ui/framework/effects/FxAnimation.h"
#include "ui/framework/windows/UiMapperManager.h"
#include "ui/gameplay/board/HangarsFxController.h"

namespace tindrel::testing {
namespace {

// An element of the HUD at a fixed point of the screen.
class PlacedElement final : public IUiElement {
public:
    PlacedElement(std::string name, std::array<float, 3> position) : _name(std::move(name)), _position(position) {}
    std::string Name() const override { return _name; }
    int Id() const override { return 1; }
    std::array<float, 3> Position() const override { return _position; }
    void Highlight() override {}
    void Highlight(const std::string&, const std::string&) override {}
    void Reset() override {}

private:
    std::string _name;
    std::array<float, 3> _position;
};

// Hands its elements over through GetUiElements. Its name is the one FlightRig also writes into
// windowState, so both agree that the HUD is the current window.
class HudWindow final : public Window {
public:
    explicit HudWindow(std::vector<std::shared_ptr<IUiElement>> elements) : _elements(std::move(elements)) {}
    std::string Name() const override { return WindowState::GameplayHud; }
    void SetState(const UiWindowState&) override {}
    void Back() override {}
    std::vector<std::shared_ptr<IUiElement>> GetUiElements() const override { return _elements; }

private:
    std::vector<std::shared_ptr<IUiElement>> _elements;
};

constexpr std::array<float, 3> AvatarAt{360.0f, 56.0f, 0.0f};

// The board of BoardRig, the real experience pool and flight over the stage's
// tweens, and the HUD's elements as the mapper finds them.
struct FlightRig {
    // The order counts: the signal is declared before the mapper starts, the window is announced
    // once the mapper runs, and the controller starts last, when the HUD's elements are already
    // known.
    explicit FlightRig(bool withAvatar) {
        rig.world.bus->DeclareSignal<SignalWindowActive>();
        mapper->Initialize();
        // The shop element is present in both setups, so a HUD without the avatar is still not
        // empty. It stands at the same point as the avatar, which leaves the name as the
        // difference between them.
        std::vector<std::shared_ptr<IUiElement>> elements{std::make_shared<PlacedElement>("GameplayHudShop", AvatarAt)};
        if (withAvatar) elements.push_back(std::make_shared<PlacedElement>(HangarsFxController::AvatarElement, AvatarAt));
        rig.world.bus->Fire(SignalWindowActive(std::make_shared<HudWindow>(elements)));
        windowState->Name = WindowState::GameplayHud;
        finished = rig.world.bus->Subscribe<SignalExperienceFxFinish>([this] { ++landed; });
        controller->Initialize();
    }
    // Undoes the start in reverse: the controller uses the mapper, so it is disposed first, while
    // the members are still alive.
    ~FlightRig() {
        controller->Dispose();
        mapper->Dispose();
    }

    // Two level-1 cats merged by a drag, then the frames of half the merge clip.
    void Merge(int from, int to) {
        rig.PlaceUnit(1, from);
        rig.PlaceUnit(1, to);
        rig.DragPointer(rig.CentreOf(from), rig.CentreOf(to));
        // Runs at most 12 frames of 0.05 s, 0.6 s in all, and stops once a trail is out or the
        // hangar upgrades. Stopping that early keeps the trail near its start, which the distance
        // checks need. A stale upgraded flag would end the loop before its first frame.
        for (int i = 0; i < 12 && pool->NumActive() == 0 && !upgraded; ++i) rig.Frame(0.05f);
    }

    // Declared first because the initializers below take the bus, the stage and the hangars view
    // from it; it is also destroyed last.
    BoardRig rig;
    std::shared_ptr<UiMapperManager> mapper = std::make_shared<UiMapperManager>(rig.world.bus);
    std::shared_ptr<WindowState> windowState = std::make_shared<WindowState>();
    std::shared_ptr<ExperienceFxPool> pool = std::make_shared<ExperienceFxPool>(
        "ExperienceFx",
        [] {
            return std::make_shared<ExperienceFxView>(ui::Node::Create("Trail"),
                                                      std::make_shared<ui::ParticleSystem>(ui::ParticleSettings{}));
        },
        2);
    std::shared_ptr<FxAnimation> animation =
        std::make_shared<FxAnimation>(rig.stage->Tweens(), std::make_shared<ScriptedRandom>());
    std::shared_ptr<HangarsFxController> controller = std::make_shared<HangarsFxController>(
        rig.hangarsView, mapper, animation, windowState, pool, rig.world.bus);
    rx::Disposable finished;
    rx::Disposable upgrades = rig.world.bus->Subscribe<SignalHangarUprgade>([this] { upgraded = true; });
    bool upgraded = false;
    int landed = 0;
};

TEST(HangarsFx, AMergeFliesOneTrailFromTheMergedHangarToTheAvatarAndGivesItBackOnLanding) {
    FlightRig flight(true);
    flight.Merge(0, 4);
    ASSERT_TRUE(flight.upgraded);
    ASSERT_EQ(flight.pool->NumActive(), 1u) << "one trail is out once the merged hangar upgrades";
    EXPECT_EQ(flight.landed, 0);
    // It has set off from the merged hangar (under the board) towards the avatar.
    ui::Node* trail = nullptr;
    for (const auto& child : flight.rig.hangarsView->Root().Children()) {
        // Idle trails from the pool carry the same name, so only an active one counts as the trail
        // in flight.
        if (child->Name() == "Trail" && child->ActiveInHierarchy()) trail = child.get();
    }
    ASSERT_NE(trail, nullptr);
    const ui::Vector3 start = flight.rig.Hangar(4).Root().WorldPosition();
    const auto distance = [](ui::Vector3 a, float x, float y) { return std::hypot(a.x - x, a.y - y); };
    const float way = distance(start, AvatarAt[0], AvatarAt[1]);
    // Together the two bounds say that it has left but not gone far: less than half the way from
    // the start, yet nearer to the avatar than the start is.
    EXPECT_LT(distance(trail->WorldPosition(), start.x, start.y), way / 2.0f);
    EXPECT_LT(distance(trail->WorldPosition(), AvatarAt[0], AvatarAt[1]), way);

    for (int i = 0; i < 30 && flight.landed == 0; ++i) flight.rig.Frame(0.05f);
    EXPECT_EQ(flight.landed, 1) << "the experience bar is told once the trail lands";
    // The trail is already back in the pool here, so these reads need the pool to keep the node
    // alive and at its last position.
    EXPECT_NEAR(trail->WorldPosition().x, AvatarAt[0], 1.0f);
    EXPECT_NEAR(trail->WorldPosition().y, AvatarAt[1], 1.0f);
    EXPECT_EQ(flight.pool->NumActive(), 0u) << "the trail is back in its pool";

    // The next merge takes a trail from the pool again: it does not grow.
    const size_t total = flight.pool->NumTotal();
    // Merge stops on this flag, so it must be lowered before the second merge. Hangars 1 and 2 are
    // used because the merged cat still sits in 4.
    flight.upgraded = false;
    flight.Merge(1, 2);
    for (int i = 0; i < 30 && flight.landed < 2; ++i) flight.rig.Frame(0.05f);
    EXPECT_EQ(flight.landed, 2);
    EXPECT_EQ(flight.pool->NumActive(), 0u);
    EXPECT_EQ(flight.pool->NumTotal(), total);
}

TEST(HangarsFx, AHudWithoutTheAvatarLogsAndTheMergesFlyNothing) {
    // Created before the rig, so that lines logged while the controller starts are captured too.
    core::LogCapture capture;
    std::unique_ptr<FlightRig> flight;
    ASSERT_NO_THROW(flight = std::make_unique<FlightRig>(false));
    flight->Merge(0, 4);
    ASSERT_TRUE(flight->upgraded);
    EXPECT_EQ(flight->rig.UnitIn(4)->Model->Level, 2) << "the merge itself is whole";
    EXPECT_EQ(flight->pool->NumActive(), 0u);
    // Another 1.5 s of frames gives a late flight the time to show up and land.
    for (int i = 0; i < 30; ++i) flight->rig.Frame(0.05f);
    EXPECT_EQ(flight->landed, 0);
    const std::vector<std::string> lines = capture.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("[HangarsFxController]") != std::string::npos && line.find("GameplayHudAvatar") != std::string::npos;
    }));
}

}  // namespace
}  // namespace tindrel::testing
