/*
 * Checks how a coach card goes from free to active to cooling down and back, on a server clock and
 * a frame loop that the tests move by hand. A test acts through cardService, a command entity or
 * the card itself, then runs frames so that the systems can react. Results are read from the
 * card's flags and timer and from lists of lines for skills, signals, screens and analytics. Start
 * has to run before a coach is selected or activated. Frames alone don't move the clock, a Tick
 * does, and the number of frames between two steps is often part of what is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/signals/SignalCoachActivated.h"
#include "foundation/signals/SignalCoachSelected.h"
#include "progression/cards/CardQueries.h"
#include "platform/ecs/IExecuteSystem.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/progression/CardWorld.h"

namespace tindrel::testing {
namespace {

constexpr int32_t kCoachA = 1;
constexpr int32_t kCoachB = 2;
constexpr int32_t kArtifact = 3;

// Stands in for the skill rules: a UseSkill command puts a skill entity in force,
// and a skill whose Apply was cleared is taken off. Each as one line.
class SkillStandIn final : public ecs::IExecuteSystem {
public:
    explicit SkillStandIn(Contexts& contexts) : _contexts(contexts) {}

    void Execute() override {
        // Cleared skills are taken off before new commands are read. If an old skill is cleared
        // and its replacement posted before the same pass, the lines come out as "off 101", "on
        // 101/2", the order the level-up test expects.
        for (SkillEntity* skill : _contexts.skill().GetEntities()) {
            if (skill->isApply() || skill->isDestroyed()) continue;
            Lines.push_back("off " + std::to_string(skill->id()->Value));
            skill->Destroy();
        }
        for (CommandEntity* command : _contexts.command().GetEntities()) {
            if (!command->hasUseSkill() || command->isDestroyed()) continue;
            // Marks the command as used up, so a later pass that still finds it skips it and
            // doesn't put the skill in force twice.
            command->isDestroyed(true);
            SkillEntity* skill = _contexts.skill().CreateEntity();
            skill->AddId(command->useSkill()->Id);
            skill->AddLevel(command->useSkill()->Level);
            skill->isApply(true);
            Lines.push_back("on " + std::to_string(command->useSkill()->Id) + "/" +
                            std::to_string(command->useSkill()->Level));
        }
    }

    std::vector<std::string> Lines;

private:
    Contexts& _contexts;
};

CoachTimersVo Timers(int32_t cardId) {
    CoachTimersVo row;
    row.CardId = cardId;
    // Levels 1 to 3 get the same 60 s of activity and 300 s of cooldown, so a level-up can't shift
    // the end times that the tests expect.
    for (int32_t level = 1; level <= 3; ++level) {
        CoachTimersItemVo item;
        item.Level = level;
        item.ActiveTime = 60;
        item.Cooldown = 300;
        row.Levels.push_back(item);
    }
    return row;
}

class CoachesTest : public ::testing::Test {
protected:
    CoachesTest() {
        world.CreateCards();
        world.AddCurrency(ECurrencyType::Science, 0);
        // Both coaches are owned at level 1, the number after the slash in "on 101/1". The
        // artifact is not owned unless a test adds it.
        world.Own(kCoachA, 1, 0);
        world.Own(kCoachB, 1, 0);
        log.Record<SignalCoachActivated>("activated", [](const SignalCoachActivated& s) { return std::to_string(s.CardId); })
            .Record<SignalCoachSelected>("selected", [](const SignalCoachSelected& s) { return std::to_string(s.CardId); });
    }

    void Start() {
        world.Start();
        world.systems.Add(skills);
        // The first location command opens the artifact; its list item follows a frame later.
        Frames(2);
        // Drops the lines written during start-up, so that tests can compare Screens as a whole
        // list.
        world.Screens.clear();
    }

    // One server second as the game lives it: the clock's step, then enough
    // frames for the timer, its time left and the phase rules to follow.
    void Tick() {
        world.clock->AdvanceSecond();
        for (int frame = 0; frame < 3; ++frame) world.Frame();
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) world.Frame();
    }

    // Server time in seconds. It reads 1000 after Start and stays there until the first Tick.
    int64_t Now() const { return world.clock->NetworkTimeS().Value(); }

    CardWorld world{{CardRow(kCoachA, ECardType::Coach, ECardRarity::Common, 3, 0, 101),
                     CardRow(kCoachB, ECardType::Coach, ECardRarity::Common, 3, 0, 102),
                     CardRow(kArtifact, ECardType::Artifact, ECardRarity::Common, 3, 0, 103)},
                    {Timers(kCoachA), Timers(kCoachB)}};
    std::shared_ptr<SkillStandIn> skills = std::make_shared<SkillStandIn>(*world.contexts);
    RecordingSignalLog log{*world.bus};
};

TEST_F(CoachesTest, TheCoachTimelineSecondBySecond) {
    Start();
    world.cardService->ActivateCoach(kCoachA);
    Frames(3);
    const CardEntity& coach = world.Card(kCoachA);
    ASSERT_TRUE(coach.hasTimer());
    // The clock stands at 1000, so 60 s of activity end at 1060.
    EXPECT_EQ(coach.timer()->Seconds, 1060);
    EXPECT_EQ(coach.timerTimeLeft()->Seconds, 60);

    struct Phase {
        bool active;
        bool cooldown;
        int64_t end;  // 0: no timer
    };
    for (int64_t second = 1001; second <= 1364; ++second) {
        // The clock steps before the checks, so the first round looks at second 1001.
        Tick();
        ASSERT_EQ(Now(), second);
        // The end second still belongs to its phase: at 1060 no time is left, but the coach is
        // active. The change comes at 1061 and the cooldown counts from there, 1061 + 300 = 1361.
        // The coach is free from 1362.
        const Phase expected = second <= 1060   ? Phase{true, false, 1060}
                               : second <= 1361 ? Phase{false, true, 1361}
                                                : Phase{false, false, 0};
        EXPECT_EQ(coach.isActive(), expected.active) << "second " << second;
        EXPECT_EQ(coach.isCooldown(), expected.cooldown) << "second " << second;
        // A mismatch stops the test here, because the timer components are dereferenced below.
        ASSERT_EQ(coach.hasTimer(), expected.end != 0) << "second " << second;
        ASSERT_EQ(coach.hasTimerTimeLeft(), expected.end != 0) << "second " << second;
        if (expected.end == 0) continue;
        EXPECT_EQ(coach.timer()->Seconds, expected.end) << "second " << second;
        EXPECT_EQ(coach.timerTimeLeft()->Seconds, expected.end - second) << "second " << second;
    }
    // The skill is in force for exactly the active phase.
    EXPECT_EQ(skills->Lines, (std::vector<std::string>{"on 101/1", "off 101"}));
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"activated(1)"}));
    EXPECT_EQ(world.analytics->Events, (std::vector<std::string>{"cards.activate typeId=(int)1"}));
}

TEST_F(CoachesTest, ACoachIsActivatedOnlyWhenFree) {
    Start();
    world.cardService->ActivateCoach(kCoachA);
    Frames(3);
    world.cardService->ActivateCoach(kCoachA);  // while active
    Frames(3);
    EXPECT_EQ(world.Card(kCoachA).timer()->Seconds, 1060);
    // 61 ticks take the clock from 1000 to 1061, the first second after the active phase.
    for (int second = 0; second < 61; ++second) Tick();
    ASSERT_TRUE(world.Card(kCoachA).isCooldown());
    world.cardService->ActivateCoach(kCoachA);  // while cooling down
    Frames(3);
    EXPECT_FALSE(world.Card(kCoachA).isActive());
    EXPECT_EQ(world.Card(kCoachA).timer()->Seconds, 1361);
    world.cardService->ActivateCoach(99);  // no such card
    Frames(1);
    // The clock stood at 1000 for the first two calls, so it is the single "activated(1)" that
    // tells a refused call from a restarted phase.
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"activated(1)"}));
    EXPECT_EQ(skills->Lines, (std::vector<std::string>{"on 101/1", "off 101"}));
}

TEST_F(CoachesTest, SelectingAnotherCoachEndsTheActivePhaseOfTheFirstWithAFullCooldown) {
    Start();
    world.cardService->SelectCoach(kCoachA);
    Frames(3);
    world.cardService->ActivateCoach(kCoachA);
    Frames(3);
    // Takes the clock to 1010, with 50 s of the active phase still to run.
    for (int second = 0; second < 10; ++second) Tick();
    world.Screens.clear();
    log.Clear();

    world.cardService->SelectCoach(kCoachB);
    world.Frame();  // the selection pass
    // The signal follows one frame after the selection pass, so nothing is logged yet.
    EXPECT_TRUE(log.Lines.empty());
    world.Frame();
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"selected(2)"}));
    // The whole list is compared to fix the order: the old coach is deselected and unlinked before
    // the new one is linked and shown as selected.
    EXPECT_EQ(world.Screens, (std::vector<std::string>{"selection.selected 1 false", "platform.unlink",
                                                       "platform.link 2", "selection.selected 2 true"}));
    const CardEntity& first = world.Card(kCoachA);
    EXPECT_FALSE(first.isActive());
    EXPECT_TRUE(first.isCooldown());
    // The cooldown runs from the switch, 1010 + 300 = 1310, and the 50 unused seconds don't
    // shorten it.
    EXPECT_EQ(first.timer()->Seconds, Now() + 300);
    EXPECT_TRUE(world.Card(kCoachB).isSelected());
    EXPECT_FALSE(first.isSelected());
}

TEST_F(CoachesTest, SelectingACoachLeavesAnotherCoachsCooldownRunning) {
    Start();
    world.cardService->SelectCoach(kCoachA);
    world.cardService->ActivateCoach(kCoachA);
    Frames(3);
    for (int second = 0; second < 61; ++second) Tick();
    ASSERT_TRUE(world.Card(kCoachA).isCooldown());
    // Selecting another coach cuts an active phase short, but here that phase is already over, so
    // the cooldown keeps its end at 1361.
    world.cardService->SelectCoach(kCoachB);
    Frames(3);
    EXPECT_TRUE(world.Card(kCoachA).isCooldown());
    EXPECT_EQ(world.Card(kCoachA).timer()->Seconds, 1361);
}

TEST_F(CoachesTest, SavedPhasesAreRestored) {
    Start();
    using Serialization::Models::CardState;
    // Saved states are posted as command entities, without cardService. The single frame below
    // handles all four.
    auto restore = [&](const CardState& state) { world.contexts->command().CreateEntity()->AddRecoveryCoach(state); };
    // The saved end is 1000 - 7200 = -6200, long past. The coach still comes back active, because
    // the phase is closed by the next tick and not by the restore.
    restore(CardState(kCoachA, Now() - 7200, 0, true, ECardActivity::Active));
    restore(CardState(99, 0, 0, false, ECardActivity::Free));            // no such card: skipped
    restore(CardState(kCoachB, 0, 0, true, ECardActivity::None));        // never written: skipped alone
    // Names the same card as the entry before it. Skipping that one must not keep this one from
    // being restored.
    restore(CardState(kCoachB, Now() + 50, 0, true, ECardActivity::Cooldown));
    world.Frame();

    const CardEntity& a = world.Card(kCoachA);
    const CardEntity& b = world.Card(kCoachB);
    EXPECT_TRUE(a.isActive());
    EXPECT_TRUE(a.isSelected());
    EXPECT_TRUE(b.isCooldown());
    EXPECT_FALSE(b.isSelected());  // only the first saved selection counts
    EXPECT_EQ(b.timer()->Seconds, Now() + 50);
    EXPECT_EQ(skills->Lines, (std::vector<std::string>{"on 101/1"}));

    // The first server tick ends the long-past active phase: a full cooldown from now.
    Tick();
    EXPECT_FALSE(a.isActive());
    EXPECT_TRUE(a.isCooldown());
    // Counted from the tick, 1001 + 300 = 1301. Adding 300 to the saved end would give -5900, a
    // cooldown that is over before it starts.
    EXPECT_EQ(a.timer()->Seconds, Now() + 300);
    EXPECT_EQ(skills->Lines, (std::vector<std::string>{"on 101/1", "off 101"}));
}

TEST_F(CoachesTest, ALevelUpReappliesTheSkillOnlyWhileItIsInForce) {
    Start();
    world.cardService->ActivateCoach(kCoachA);
    Frames(3);
    world.Card(kCoachA).ReplaceLevel(2);
    Frames(3);
    // A new level doesn't change the running skill in place: the old one is taken off and a new
    // one is put in force at level 2.
    EXPECT_EQ(skills->Lines, (std::vector<std::string>{"on 101/1", "off 101", "on 101/2"}));
    EXPECT_NE(std::find(world.Screens.begin(), world.Screens.end(), "selection.skill 1"), world.Screens.end());

    for (int second = 0; second < 61; ++second) Tick();
    ASSERT_TRUE(world.Card(kCoachA).isCooldown());
    // In the very pass where the cooldown began, before the skill was taken off.
    world.Card(kCoachA).ReplaceLevel(3);
    Frames(3);
    // There is no "on 101/3": once the cooldown has begun, a level-up must not bring the skill
    // back.
    EXPECT_EQ(skills->Lines, (std::vector<std::string>{"on 101/1", "off 101", "on 101/2", "off 101"}));
}

TEST_F(CoachesTest, DeactivatingAFreeOrCoolingCoachChangesNothing) {
    Start();
    // The coach was never activated, so it is free, and 99 matches no card. Neither command may
    // start a cooldown or set a timer.
    world.contexts->command().CreateEntity()->AddDeactivateCoach(kCoachA);
    world.contexts->command().CreateEntity()->AddDeactivateCoach(99);
    Frames(2);
    EXPECT_FALSE(world.Card(kCoachA).isCooldown());
    EXPECT_FALSE(world.Card(kCoachA).hasTimer());
}

// A headless session: the coach is put on the platform, switched on (its skill
// posted and in force), cools down and is free to switch on again.
TEST_F(CoachesTest, HeadlessSessionActivatesCoolsDownAndFreesACoach) {
    Start();
    world.cardService->SelectCoach(kCoachA);
    Frames(2);
    EXPECT_EQ(world.Screens, (std::vector<std::string>{"platform.link 1", "selection.selected 1 true"}));
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"selected(1)"}));

    // Switched on in one pass, its UseSkill posted and carried out in the next.
    world.cardService->ActivateCoach(kCoachA);
    world.Frame();
    EXPECT_TRUE(skills->Lines.empty());
    world.Frame();
    EXPECT_EQ(skills->Lines, (std::vector<std::string>{"on 101/1"}));
    EXPECT_TRUE(world.Card(kCoachA).isActive());

    // The phase ends at second 1061; its skill is taken off in the pass after.
    for (int second = 0; second < 61; ++second) Tick();
    EXPECT_TRUE(world.Card(kCoachA).isCooldown());
    // The three frames of the last Tick are enough to show the cooldown. Taking the skill off
    // needs this further one.
    world.Frame();
    EXPECT_EQ(skills->Lines, (std::vector<std::string>{"on 101/1", "off 101"}));

    // 301 ticks lead from 1061 to 1362, one second past the end of the cooldown at 1361.
    for (int second = 0; second < 301; ++second) Tick();
    EXPECT_TRUE(CardQueries::IsFree(world.Card(kCoachA)));
    world.cardService->ActivateCoach(kCoachA);
    Frames(3);
    EXPECT_TRUE(world.Card(kCoachA).isActive());
    // The second activation gets a full phase of its own, 1362 + 60 = 1422.
    EXPECT_EQ(world.Card(kCoachA).timer()->Seconds, Now() + 60);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"selected(1)", "activated(1)", "activated(1)"}));
}

TEST_F(CoachesTest, AnOwnedArtifactTurnedActiveAtLoadingPutsItsSkillInForce) {
    world.Own(kArtifact, 2, 0);
    Start();
    // The flag is set on the card itself, with no ActivateCoach call. Turning active is enough to
    // put the skill in force at the owned level 2.
    world.Card(kArtifact).isActive(true);
    Frames(2);
    EXPECT_EQ(skills->Lines, (std::vector<std::string>{"on 103/2"}));
    // Artifacts have no phases.
    EXPECT_FALSE(world.Card(kArtifact).hasTimer());
}

}  // namespace
}  // namespace tindrel::testing
