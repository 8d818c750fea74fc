/*
 * Takes the flying bonus through its cycle of appearing, waiting, leaving and returning by
 * stepping a scheduler by hand. The rig reads the settings from JSON, with an interval of 60 s and
 * a wait of 15 s, and passes in fakes for the tutorial, button, analytics and random source.
 * Results are read from the triggers sent to the button and from the signals recorded on the bus.
 * The countdown needs the unlock signal for the MewBonus content, and a tap halts it until Close.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/flyingbonus/MewBonusManager.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/content/skills/GameplayBonusesDatabase.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalMewBonusDate.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "tests/support/core/ScriptedRandom.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/economy/EconomyFakes.h"

namespace tindrel::testing {
namespace {

class RecordingMewButton final : public IMewBonusButtonController {
public:
    // Keeps the manager's callback so that a test can tap by calling Tap. Before the manager has
    // registered, Tap is empty and calling it would throw std::bad_function_call.
    void ListenUfo(std::function<void()> onTap) override { Tap = std::move(onTap); }
    void PlayMewUfo(const std::string& trigger) override { Triggers.push_back(trigger); }
    std::function<void()> Tap;
    std::vector<std::string> Triggers;
};

// The argument is the bare inside of the MewBonusTypes array: objects separated by commas, without
// the brackets.
std::string BonusJson(const std::string& chances) {
    return R"({"bonuses":{"MewBonus":{"Price":5,"IntervalAppearance":60,"WainingTime":15,"MewBonusTypes":[)" +
           chances + "]}}}";
}

struct MewRig {
    std::shared_ptr<di::SignalBus> Bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<FixedTutorial> Tutorial = std::make_shared<FixedTutorial>();
    std::shared_ptr<RecordingMewButton> Button = std::make_shared<RecordingMewButton>();
    std::shared_ptr<RecordingAnalytics> Analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<rx::Scheduler> Scheduler = std::make_shared<rx::Scheduler>();
    std::shared_ptr<ScriptedRandom> Random = std::make_shared<ScriptedRandom>();
    std::shared_ptr<MewBonusManager> Manager;
    // Declared after Bus because members are initialized in declaration order and the log needs an
    // existing bus to bind to.
    RecordingSignalLog Log{*Bus};

    explicit MewRig(const std::string& chances = R"({"Key":"a","Chance":0.5},{"Key":"b","Chance":0.3},{"Key":"c","Chance":0.2})") {
        Bus->DeclareSignal<SignalContentUnlocked>();
        Bus->DeclareSignal<SignalMewBonusDate>();
        Bus->DeclareSignal<SignalWindowOpen>();
        Manager = std::make_shared<MewBonusManager>(Tutorial, ContentLoader::Read<GameplayBonusesDatabase>(BonusJson(chances)),
                                                    Bus, Button, Analytics, Scheduler, Random);
        Manager->Initialize();
        // Recording starts after Initialize, so Lines holds what happens from then on, written as
        // the name with the value in parentheses.
        Log.Record<SignalMewBonusDate>("Date", [](const SignalMewBonusDate& s) { return s.Bonus; })
            .Record<SignalWindowOpen>("Open", [](const SignalWindowOpen& s) { return s.WindowType; });
    }

    void Unlock(GameContentType type = GameContentType::MewBonus) const {
        GameContentVo content;
        content.Key = type;
        Bus->Fire(SignalContentUnlocked(content));
    }

    void Seconds(int count) const {
        // One update per second rather than one large step, so that a test can stop a second short
        // of a limit.
        for (int i = 0; i < count; ++i) Scheduler->Update(1.0f, 1.0f);
    }
};

TEST(MewBonusManager, AppearsAfterTheIntervalLeavesAfterTheWaitAndComesBack) {
    MewRig rig;
    rig.Unlock();
    // Counted from the unlock, the ufo starts at 60 s, ends at 75 s and starts again at 135 s; the
    // checks sit one second before each change and on it.
    rig.Seconds(59);
    EXPECT_TRUE(rig.Button->Triggers.empty());
    rig.Seconds(1);
    EXPECT_EQ(rig.Button->Triggers, (std::vector<std::string>{"Start"}));
    rig.Seconds(14);
    EXPECT_TRUE(rig.Manager->IsMewUfoEnabled());
    rig.Seconds(1);
    EXPECT_EQ(rig.Button->Triggers, (std::vector<std::string>{"Start", "End"}));
    rig.Seconds(59);
    EXPECT_EQ(rig.Button->Triggers.size(), 2u);
    rig.Seconds(1);
    EXPECT_EQ(rig.Button->Triggers, (std::vector<std::string>{"Start", "End", "Start"}));
}

TEST(MewBonusManager, StaysLockedUntilItsContentUnlocksAndWaitsForTheTutorial) {
    MewRig rig;
    rig.Unlock(GameContentType::Quests);
    rig.Seconds(70);
    EXPECT_TRUE(rig.Button->Triggers.empty());

    rig.Tutorial->Complete = false;
    rig.Unlock();
    // Seventy seconds exceed the interval of 60, so the empty trigger list shows that the
    // unfinished tutorial held the ufo back.
    rig.Seconds(70);
    EXPECT_TRUE(rig.Button->Triggers.empty());
    rig.Tutorial->Complete = true;
    rig.Seconds(60);
    EXPECT_EQ(rig.Button->Triggers, (std::vector<std::string>{"Start"}));
}

TEST(MewBonusManager, ATapDrawsABonusOpensItsWindowAndPausesTheCountdownsUntilClose) {
    MewRig rig;
    rig.Unlock();
    rig.Seconds(60);
    // The draw has to be queued before the tap uses it. With weights 0.5, 0.3 and 0.2, a draw of
    // 0.8 is past a and falls on the upper end of b.
    rig.Random->Values({0.8f});

    rig.Button->Tap();

    EXPECT_EQ(rig.Button->Triggers, (std::vector<std::string>{"Start", "End"}));
    // The drawn bonus is announced before the window opens, so a listener already knows the key
    // when the window comes up.
    EXPECT_EQ(rig.Log.Lines, (std::vector<std::string>{"Date(b)", "Open(MewBonusWindow)"}));
    EXPECT_EQ(rig.Analytics->Events, (std::vector<std::string>{"Click.button place=ufo"}));
    // Long enough for two full rounds of interval and wait, had the countdowns kept running.
    rig.Seconds(200);
    EXPECT_EQ(rig.Button->Triggers.size(), 2u) << "nothing moves while the window is open";

    // Close starts a full interval of 60 s; the 200 s spent with the window open do not count
    // towards it.
    rig.Manager->Close();
    rig.Seconds(59);
    EXPECT_EQ(rig.Button->Triggers.size(), 2u);
    rig.Seconds(1);
    EXPECT_EQ(rig.Button->Triggers.back(), "Start");
}

TEST(MewBonusManager, WeightsAreDrawnAgainstTheirTotal) {
    struct Case {
        const char* name;
        std::string chances;
        float draw;
        std::string key;
    };
    const std::string three = R"({"Key":"a","Chance":0.5},{"Key":"b","Chance":0.3},{"Key":"c","Chance":0.2})";
    const std::string short_ = R"({"Key":"a","Chance":0.4},{"Key":"b","Chance":0.5})";
    // The draw is multiplied by the sum of the weights and compared with their running total. With
    // 0.4 and 0.5 the sum is 0.9: a draw of 0.44 becomes 0.396 and gives a, where the unscaled
    // 0.44 would give b, and 0.95 becomes 0.855 and gives b. A zero weight is passed over even at
    // a draw of 0, and a sum of 0 gives an empty key.
    const Case cases[] = {
        {"inside the second weight", three, 0.8f, "b"},
        {"the boundary goes to the earlier", three, 0.5f, "a"},
        {"the lowest draw", three, 0.0f, "a"},
        {"the highest draw", three, 1.0f, "c"},
        {"weights below 1 still give a bonus", short_, 0.95f, "b"},
        {"scaled to the total", short_, 0.44f, "a"},
        {"a weight of 0 is never drawn", R"({"Key":"none","Chance":0},{"Key":"b","Chance":2})", 0.0f, "b"},
        {"no weight at all", R"({"Key":"none","Chance":0})", 0.5f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MewRig rig(c.chances);
        rig.Random->Values({c.draw});
        // Called directly, so neither the unlock nor a tap is needed to check the draw.
        EXPECT_EQ(rig.Manager->GenerateBonus(), c.key);
    }
}

}  // namespace
}  // namespace tindrel::testing
