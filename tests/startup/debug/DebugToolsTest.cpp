/*
 * Checks the debug cheats and the frame-rate label by pressing keys on a rig and reading what came
 * of it. The rig builds a project container with a game container below it, binds fakes for
 * services the cheats call, and installs the debug tools for a given build type. A frame starts
 * the clock, puts the keys down, then ticks and late-ticks the game container; effects show up in
 * the fakes' lists, in signals heard on the bus or in the player profile. The tests are compiled
 * only when NDEBUG is not defined.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/board/HangarsManager.h"
#include "economy/locations/IResourcesLoader.h"
#include "foundation/content/economy/HangarsSettings.h"
#include "foundation/content/economy/ILevelLocationSettingsDatabase.h"
#include "foundation/interfaces/IBoxManager.h"
#include "foundation/interfaces/IItemFactories.h"
#include "foundation/interfaces/ILoadLevelService.h"
#include "foundation/items/Hangar.h"
#include "foundation/items/Unit.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalAutoMergeTrigger.h"
#include "foundation/signals/SignalDeclarations.h"
#include "foundation/signals/SignalLocationSettings.h"
#include "foundation/signals/SignalOfflineEarningClaimed.h"
#include "foundation/signals/SignalTokenValidationSuccess.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/EngineTime.h"
#include "platform/ui/input/Keyboard.h"
#include "platform/ui/scene/Canvas.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Text.h"
#include "progression/lootboxes/IAnimationLootboxOpenController.h"
#include "startup/debug/DebugButtonsService.h"
#include "startup/debug/DebugInstaller.h"
#include "startup/debug/FpsDrawService.h"
#include "startup/installers/BuildSetting.h"
#include "tests/support/ui/StageRig.h"

namespace tindrel::testing {
namespace {

// Keeps what was asked for in call order and makes no box: both overloads return null. A model id
// of -1 marks the overload that takes none, so one list can tell the two apart.
struct RecordingBoxes final : IBoxManager {
    std::shared_ptr<Box> AddBoxQueue(PlayerProfile&, BoxType type) override {
        Queued.push_back({type, -1});
        return nullptr;
    }
    std::shared_ptr<Box> AddBoxQueue(PlayerProfile&, int32_t unitModelId, BoxType type) override {
        Queued.push_back({type, unitModelId});
        return nullptr;
    }
    void AddBox(PlayerProfile&, std::shared_ptr<Box>) override {}

    std::vector<std::pair<BoxType, int32_t>> Queued;
};

// Three locations, 1 to 3.
struct ThreeLocations final : ILevelLocationSettingsDatabase {
    ThreeLocations() {
        for (int32_t id = 1; id <= 3; ++id) {
            LocationSettingVo setting;
            setting.LocationId = id;
            setting.StyleResourcePath = "Styles/Location" + std::to_string(id);
            Settings.push_back(setting);
        }
    }
    const LocationSettingVo& GetLocationSettingById(int32_t locationId) const override {
        for (const auto& setting : Settings) {
            if (setting.LocationId == locationId) return setting;
        }
        // An id outside 1 to 3 throws instead of returning a default, so stepping past the last
        // location yields no setting to show.
        throw std::out_of_range("no location");
    }
    const LocationOpenAnimationSettingVo& GetLocationOpenAnimationSetting() const override { return Animation; }
    int32_t GetLocationCount() const override { return static_cast<int32_t>(Settings.size()); }

    std::vector<LocationSettingVo> Settings;
    LocationOpenAnimationSettingVo Animation;
};

struct RecordingLootboxAnimation final : IAnimationLootboxOpenController {
    void StartLootboxAnimations(const OpenLootboxReply& reply) override { Started.push_back(reply); }
    std::vector<OpenLootboxReply> Started;
};

struct RecordingLevels final : ILoadLevelService {
    bool LoadGame(bool) override { return false; }
    bool LoadMenu() override {
        ++MenuLoads;
        return true;
    }
    int MenuLoads = 0;
};

struct RecordingResources final : IResourcesLoader {
    LocationStyleVo LoadLocationStyle(const std::string& path) override {
        Loaded.push_back(path);
        return {};
    }
    void UnloadUnusedAssets() override {}
    std::vector<std::string> Loaded;
};

struct NoUsables final : IUsableFactory {
    std::shared_ptr<IUsable> Create(const std::shared_ptr<GameItem>&) override { return nullptr; }
};

// A project container with what the cheats call and a game scene over the
// stage, frames driven by hand.
struct DebugRig {
    // Game is a child of Project, and the order here matters: signals and fakes are bound before
    // the debug tools are installed, and both containers start only after that, the parent first.
    explicit DebugRig(BuildType buildType) : Game(Project.CreateChild()) {
        DeclareProjectSignals(Project);
        DeclareGameSignals(Game);
        DeclareWindowSignals(Game);
        Project.Bind<engine::ITime>().FromInstance(Time);
        Project.Bind<ui::Keyboard>().FromInstance(Keys);
        Project.Bind<UiStage>().FromInstance(Stage.Stage);
        Project.Bind<IBoxManager>().FromInstance(Boxes);
        Project.Bind<PlayerProfile>().FromInstance(Profile);
        Project.Bind<ILoadLevelService>().FromInstance(Levels);
        Game.Bind<SceneCanvases>().AsSingle();
        Game.Bind<ILevelLocationSettingsDatabase>().FromInstance(Locations);
        Game.Bind<IAnimationLootboxOpenController>().FromInstance(Lootboxes);
        Game.Bind<IResourcesLoader>().FromInstance(Resources);
        Game.Bind<HangarsSettings>().FromInstance(std::make_shared<HangarsSettings>());
        Game.Bind<IUsableFactory>().FromInstance(std::make_shared<NoUsables>());
        Game.Bind<HangarsManager>();
        InstallDebugTools(Game, BuildSetting(buildType, false));
        Project.Start();
        Game.Start();
        Bus = Game.Resolve<di::SignalBus>();
    }

    // One frame in which the keys went down.
    void Frame(std::initializer_list<ui::KeyCode> keys) {
        // The frame begins before the keys go down, so the presses belong to it and not to the one
        // before. A length of 0.025 seconds makes a rate of 1 / 0.025 = 40.
        Time->BeginFrame(0.025f);
        for (ui::KeyCode key : keys) Keys->KeyDown(key);
        Game.Tick();
        Game.LateTick();
    }

    // Adds a hangar holding a unit of that level. The id is the hangar's position counted from 1,
    // empty hangars included, so no two units of a board share one: for levels 1, 0, 2 the units
    // get ids 1 and 3.
    void PutUnit(int32_t level) {
        auto model = std::make_shared<ItemVo>();
        model->Level = level;
        auto unit = std::make_shared<Unit>(Uid(static_cast<int32_t>(Profile->Hangars.size()) + 1), model, false);
        Profile->Hangars.push_back(std::make_shared<Hangar>(unit, nullptr));
    }
    void PutEmpty() { Profile->Hangars.push_back(std::make_shared<Hangar>()); }

    // Looks at the stage and not at the container, so it can still be asked after the game
    // container is destroyed.
    bool HasFpsCanvas() const {
        for (const auto& root : Stage.Stage->Scene().Roots()) {
            if (root->Name() == "FpsCanvas") return true;
        }
        return false;
    }

    StageRig Stage;
    std::shared_ptr<engine::EngineTime> Time = std::make_shared<engine::EngineTime>();
    std::shared_ptr<ui::Keyboard> Keys = std::make_shared<ui::Keyboard>(Time);
    std::shared_ptr<RecordingBoxes> Boxes = std::make_shared<RecordingBoxes>();
    std::shared_ptr<PlayerProfile> Profile = std::make_shared<PlayerProfile>();
    std::shared_ptr<RecordingLevels> Levels = std::make_shared<RecordingLevels>();
    std::shared_ptr<ThreeLocations> Locations = std::make_shared<ThreeLocations>();
    std::shared_ptr<RecordingLootboxAnimation> Lootboxes = std::make_shared<RecordingLootboxAnimation>();
    std::shared_ptr<RecordingResources> Resources = std::make_shared<RecordingResources>();
    // Declared before Game, which the constructor sets from Project.CreateChild(). Members are
    // destroyed in reverse order, so the container goes before the stage and before the rig's own
    // pointers to the fakes.
    di::Container Project;
    di::Container& Game;
    std::shared_ptr<di::SignalBus> Bus;
};

#ifndef NDEBUG

// Runs the same keys under both build types. A release build must leave both services
// unresolvable, add no canvas and let A and M do nothing; a debug build queues one box and loads
// the menu once.
TEST(DebugInstallerTest, OnlyANonReleaseBuildBindsTheLabelAndTheCheats) {
    for (BuildType buildType : {BuildType::Debug, BuildType::Release}) {
        const bool debug = buildType == BuildType::Debug;
        SCOPED_TRACE(debug ? "debug" : "release");
        DebugRig rig(buildType);
        EXPECT_EQ(rig.Game.TryResolve<FpsDrawService>() != nullptr, debug);
        EXPECT_EQ(rig.Game.TryResolve<DebugButtonsService>() != nullptr, debug);
        EXPECT_EQ(rig.HasFpsCanvas(), debug);
        rig.Frame({ui::KeyCode::A, ui::KeyCode::M});
        EXPECT_EQ(rig.Boxes->Queued.size(), debug ? 1u : 0u);
        EXPECT_EQ(rig.Levels->MenuLoads, debug ? 1 : 0);
    }
}

TEST(DebugInstallerTest, TheInstallerReadsTheBuildSettingTheProjectBinds) {
    // Validation names a bound service whose dependencies are missing, without making it.
    di::Container release;
    release.Bind<IBuildSetting>().FromInstance(std::make_shared<BuildSetting>(BuildType::Release, false));
    release.Install<DebugInstaller>();
    EXPECT_NO_THROW(release.Validate());
    di::Container debug;
    debug.Bind<IBuildSetting>().FromInstance(std::make_shared<BuildSetting>(BuildType::Debug, false));
    debug.Install<DebugInstaller>();
    // The container holds nothing but the build setting and what the installer adds, so validation
    // has to throw; a message naming DebugButtonsService shows that the installer bound it.
    try {
        debug.Validate();
        ADD_FAILURE() << "the debug services are bound without their dependencies";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("DebugButtonsService"), std::string::npos) << error.what();
    }
}

TEST(FpsDrawServiceTest, TheLabelShowsTheLastFramesRateOverEveryCanvasUntilTheSceneEnds) {
    DebugRig rig(BuildType::Debug);
    rig.Frame({});
    const ui::Text* label = rig.Game.Resolve<FpsDrawService>()->Label();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Value, "40");
    EXPECT_EQ(label->FontSize, 50);
    // A rate of 59.6 must read 60, so it is rounded to the nearest whole number; cutting it off
    // would show 59.
    rig.Time->BeginFrame(1.0f / 59.6f);
    rig.Game.LateTick();
    EXPECT_EQ(label->Value, "60");
    rig.Time->BeginFrame(0.0f);
    rig.Game.LateTick();
    EXPECT_EQ(label->Value, "") << "a frame without duration has no rate";

    // Starting from 0 means the label's order has to be above zero as well as above that of each
    // other canvas on the stage.
    int highest = 0;
    for (const auto& root : rig.Stage.Stage->Scene().Roots()) {
        if (root->Name() != "FpsCanvas") highest = std::max(highest, root->GetComponent<ui::Canvas>()->SortingOrder);
    }
    EXPECT_GT(FpsDrawService::SortingOrder, highest);
    // Destroying the game container ends the scene. rig.Game must not be used after this, and the
    // check below reads only the stage.
    rig.Project.DestroyChild(rig.Game);
    EXPECT_FALSE(rig.HasFpsCanvas());
}

TEST(DebugButtonsServiceTest, EachKeyRunsItsCheatOnceInTheFrameOfItsPress) {
    DebugRig rig(BuildType::Debug);
    rig.Profile->MaxUnitLevel = 7;
    std::vector<std::string> heard;
    auto offline = rig.Bus->Subscribe<SignalOfflineEarningClaimed>(
        [&](const SignalOfflineEarningClaimed& s) { heard.push_back("offline " + s.Amount.get_str()); });
    auto token = rig.Bus->Subscribe<SignalTokenValidationSuccess>([&](const SignalTokenValidationSuccess& s) {
        heard.push_back("token " + std::to_string(s.Reply.Balance) + " " + std::to_string(s.Reply.Membership) + " " +
                        std::to_string(s.Reply.Multiplier) + (s.ErrorCode.IsSuccess() ? " ok" : " failed"));
    });
    auto windows = rig.Bus->Subscribe<SignalWindowOpen>(
        [&](const SignalWindowOpen& s) { heard.push_back("open " + s.WindowType); });

    rig.Frame({ui::KeyCode::Z, ui::KeyCode::A, ui::KeyCode::E, ui::KeyCode::P, ui::KeyCode::O, ui::KeyCode::I,
               ui::KeyCode::Alpha1, ui::KeyCode::Keypad3, ui::KeyCode::Alpha2, ui::KeyCode::Keypad5});
    // Nothing has released the keys, so they are still down in this second frame; a cheat that
    // reacted to a held key would run twice and lengthen the lists below.
    rig.Frame({});
    const std::vector<std::pair<BoxType, int32_t>> boxes = {{BoxType::Simple, -1}, {BoxType::Gold, 7}};
    EXPECT_EQ(rig.Boxes->Queued, boxes) << "in the table's order, once";
    // One list takes all three kinds of signal, so the comparison also fixes their order within
    // the frame.
    const std::vector<std::string> expected = {
        "offline 1000",       "token 98797987 5 5 ok", "token 555 3 5 ok", "token 0 2 5 ok",
        "open SurveyRewardWindow", "open AnimationLootboxOpenWindow",
    };
    EXPECT_EQ(heard, expected);
    ASSERT_EQ(rig.Lootboxes->Started.size(), 1u);
    const OpenLootboxReply& reply = rig.Lootboxes->Started[0];
    EXPECT_EQ(reply.LootboxId, 3);
    EXPECT_EQ(reply.ScienceReward, 55);
    EXPECT_EQ(reply.HardReward, 62);
    ASSERT_EQ(reply.CardRewards.size(), 2u);
    EXPECT_EQ(reply.CardRewards[1].id, 4);
    EXPECT_EQ(reply.CardRewards[1].amount, 213);
}

TEST(DebugButtonsServiceTest, LCyclesThroughTheLocationsAndBackToTheFirst) {
    DebugRig rig(BuildType::Debug);
    std::vector<int32_t> shown;
    auto heard = rig.Bus->Subscribe<SignalLocationSettings>(
        [&](const SignalLocationSettings& s) { shown.push_back(s.LocationSetting.LocationId); });
    auto service = rig.Game.Resolve<DebugButtonsService>();
    for (int press = 0; press < 3; ++press) rig.Frame({ui::KeyCode::L});
    // The service holds the location the next press will show: presses 1 to 3 show 1, 2 and 3, and
    // after the third it wraps to 1, which the fourth press shows.
    EXPECT_EQ(service->LocationId(), 1) << "as many presses as locations";
    rig.Frame({ui::KeyCode::L});
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 2, 3, 1}));
    EXPECT_EQ(rig.Resources->Loaded.back(), "Styles/Location1");
}

TEST(DebugButtonsServiceTest, DFiresAnAutoMergeForEachUnitWithALaterOneOfItsLevel) {
    struct Case {
        const char* What;
        std::vector<int32_t> Levels;  // 0: an empty hangar
        // Pairs of hangar indexes counted from 0, the signal's From first and its To second.
        std::vector<std::pair<size_t, size_t>> Merges;
    };
    // A unit pairs with the nearest later one of its level. In {1, 0, 2, 1, 2} hangar 0 goes with
    // 3 and hangar 2 with 4; in {3, 3, 3} the middle unit is in both pairs, and 0 with 2 is left
    // out.
    const Case cases[] = {
        {"all levels differ", {1, 2, 3, 4}, {}},
        {"pairs across gaps", {1, 0, 2, 1, 2}, {{0, 3}, {2, 4}}},
        {"a unit met again by a later one", {3, 3, 3}, {{0, 1}, {1, 2}}},
    };
    for (const Case& c : cases) {
        DebugRig rig(BuildType::Debug);
        for (int32_t level : c.Levels) level == 0 ? rig.PutEmpty() : rig.PutUnit(level);
        std::vector<std::pair<size_t, size_t>> merges;
        // Finds the hangar by the identity of its item, since units of one level look alike. 99
        // lies outside each board used here, so an unknown unit shows up as a wrong pair. It is
        // written as size_t because both returns of the lambda must deduce the same type.
        auto indexOf = [&](const std::shared_ptr<Unit>& unit) {
            for (size_t i = 0; i < rig.Profile->Hangars.size(); ++i) {
                if (rig.Profile->Hangars[i]->GetItem() == unit) return i;
            }
            return size_t(99);
        };
        auto heard = rig.Bus->Subscribe<SignalAutoMergeTrigger>(
            [&](const SignalAutoMergeTrigger& s) { merges.emplace_back(indexOf(s.From), indexOf(s.To)); });
        rig.Frame({ui::KeyCode::D});
        EXPECT_EQ(merges, c.Merges) << c.What;
    }
}

TEST(DebugButtonsServiceTest, SSwapsTheFirstTwoHangarsAndAFailingCheatLeavesTheOthersOfItsFrame) {
    DebugRig rig(BuildType::Debug);
    rig.PutUnit(1);
    rig.PutUnit(2);
    const auto first = rig.Profile->Hangars[0]->GetItem();
    rig.Frame({ui::KeyCode::S});
    EXPECT_EQ(rig.Profile->Hangars[1]->GetItem(), first);

    // One hangar is left, so S has nothing to swap with. M is pressed for the first time here, so
    // a count of 1 shows that the failure stayed within its own cheat and the frame went on.
    rig.Profile->Hangars.resize(1);
    rig.Frame({ui::KeyCode::S, ui::KeyCode::M});
    EXPECT_EQ(rig.Levels->MenuLoads, 1) << "a board of one hangar cannot swap; the menu still loads";
}

#endif

}  // namespace
}  // namespace tindrel::testing
