/*
 * Checks that the level follows from total experience, both at start and after each experience
 * signal. The rig fills the profile, initializes the manager and only then starts recording, so
 * the tests see the signals of later gains alone. A gain that raises the level opens the level
 * window and then sends one level-up signal, however many levels it passes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/levels/LevelsManager.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/signals/SignalAddExperience.h"
#include "foundation/signals/SignalLevelUp.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "tests/support/economy/SmallWorld.h"

namespace tindrel {
namespace {

// Rows (0, 1), (100, 2), (250, 3), (500, 4).
struct LevelsRig {
    std::shared_ptr<di::SignalBus> Bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<PlayerProfile> Profile = std::make_shared<PlayerProfile>();
    std::shared_ptr<LevelsManager> Levels;
    // Has to come after Bus, which it binds to during member initialization.
    testing::RecordingSignalLog Log{*Bus};

    explicit LevelsRig(int64_t experience) {
        Bus->DeclareSignal<SignalAddExperience>();
        Bus->DeclareSignal<SignalLevelUp>();
        Bus->DeclareSignal<SignalWindowOpen>();
        auto table = ContentLoader::Read<LevelsDatabase>(
            R"({"_levelsModel":[{"Experience":0,"Level":1},{"Experience":100,"Level":2},{"Experience":250,"Level":3},{"Experience":500,"Level":4}]})");
        // Both values must be in the profile before Initialize, which recomputes the level from
        // the experience.
        Profile->Experience = experience;
        Profile->Level = 9;  // whatever was saved, the level follows the experience
        Levels = std::make_shared<LevelsManager>(Profile, table, Bus);
        Levels->Initialize();
        Log.Record<SignalWindowOpen>("WindowOpen").Record<SignalLevelUp>("LevelUp");
    }
};

TEST(LevelsManager, MergesRaiseTheLevelFromTheTotal) {
    struct Case {
        const char* name;
        int64_t start;
        std::vector<int64_t> gains;
        int64_t experience;
        int32_t level;
        std::vector<std::string> signals;
        // Compared only when a level-up was recorded, so the 0 in the first case is never used.
        int32_t previous;
    };
    // Traced: 90 + 300 = 390 lies between 250 and 500, so the level goes from 1 straight to 3. 80
    // + 20 = 100 meets the threshold, which is enough. 490 + 20 = 510 reaches the last level, and
    // the following 50 is dropped, leaving 510.
    const Case cases[] = {
        {"below the next threshold", 40, {20}, 60, 1, {}, 0},
        {"one level up", 90, {20}, 110, 2, {"WindowOpen", "LevelUp"}, 1},
        {"a large gain skips a level with one signal", 90, {300}, 390, 3, {"WindowOpen", "LevelUp"}, 1},
        {"exactly the threshold", 80, {20}, 100, 2, {"WindowOpen", "LevelUp"}, 1},
        {"the top takes no more", 490, {20, 50}, 510, 4, {"WindowOpen", "LevelUp"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelsRig rig(c.start);
        for (int64_t gain : c.gains) rig.Bus->Fire(SignalAddExperience(gain));
        EXPECT_EQ(rig.Profile->Experience, c.experience);
        EXPECT_EQ(rig.Levels->CurrentLevel(), c.level);
        EXPECT_EQ(rig.Log.Lines, c.signals);
        // Null when no level-up was recorded, which is right for a gain that stays below the
        // threshold; the comparison of the lines above already catches one that is missing.
        if (const auto* up = rig.Log.Last<SignalLevelUp>()) {
            EXPECT_EQ(up->PreviousLevel, c.previous);
            EXPECT_EQ(up->LevelModel.Level, c.level);
            EXPECT_EQ(up->Profile, rig.Profile);
            EXPECT_EQ(rig.Log.Last<SignalWindowOpen>()->WindowType, "LevelUpWindow");
        }
    }
}

TEST(LevelsManager, ProgressIsTheShareOfTheWayAndFullAtTheTop) {
    struct Case {
        int64_t experience;
        float progress;
    };
    // At 175 the level runs from 100 to 250, so the share is 75 / 150 = 0.5. A value exactly on a
    // threshold counts for the new level and gives 0. From 500 on there is no next row to measure
    // against, so the bar is full.
    for (const Case c : {Case{175, 0.5f}, Case{100, 0.0f}, Case{0, 0.0f}, Case{500, 1.0f}, Case{900, 1.0f}}) {
        SCOPED_TRACE(c.experience);
        LevelsRig rig(c.experience);
        EXPECT_FLOAT_EQ(rig.Levels->GetLevelProgress(), c.progress);
    }
}

TEST(LevelsManager, TheSavedLevelIsRecomputedAtStart) {
    // 260 is past 250 and short of 500, so the saved 9 gives way to 3.
    LevelsRig rig(260);
    EXPECT_EQ(rig.Profile->Level, 3);
}

}  // namespace
}  // namespace tindrel
