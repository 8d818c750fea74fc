/*
 * Runs the skill systems frame by frame and checks what the player would see: effects coming on
 * and off, timers counting down, saves being asked for, and saved skills being restored. A test
 * puts a request on a command entity, calls Frame, and the systems pass the request on to
 * SkillService, which changes skill entities and parameters. Several results take more than one
 * frame, because a system can only react to what ran before it in the lists. Entities flagged as
 * destroyed leave the world in the clean-up at the end of a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ecs/generated/Command/CommandContext.h"
#include "ecs/persistence/PlayerEntityGroups.h"
#include "ecs/generated/Skill/SkillEntity.h"
#include "ecs/systems/DestroyedCleaner.h"
#include "ecs/timers/access/SkillTimerComponentAccess.h"
#include "ecs/timers/access/SkillTimerTimeLeftComponentAccess.h"
#include "foundation/serialization/player/PlayerProfileWriter.h"
#include "foundation/serialization/player/UnplacedSkills.h"
#include "platform/core/Log.h"
#include "platform/ecs/Systems.h"
#include "progression/skills/systems/RecoverySkillSystem.h"
#include "progression/skills/systems/RemoveSkillSystem.h"
#include "progression/skills/systems/SaveGameSystem.h"
#include "progression/skills/systems/SkillTimerDisableSystem.h"
#include "progression/skills/systems/SkillTimerReplacedSystem.h"
#include "progression/skills/systems/SkillTimerSystem.h"
#include "progression/skills/systems/UseSkillSystem.h"
#include "progression/skills/systems/UseStatusSkillsSystem.h"
#include "tests/progression/skills/SkillRig.h"
#include "tests/support/di/RecordingSignalLog.h"

namespace tindrel {
namespace {

bool Equals(const BigDecimal& value, const char* text) { return BigDecimal::Compare(value, BigDecimal::Parse(text)) == 0; }

// The skill systems in their lists: the project bootstrap's, then the game scene's
// normal and low lists, then the clean-up, once per frame.
struct SkillFrames : testing::SkillRig {
    // Separate lists let Frame run the groups one after another; within a list the systems run in
    // the order they are added, and the tests depend on both orders.
    ecs::Systems Client;
    ecs::Systems Game;
    ecs::Systems Low;
    ecs::Systems Cleanup;
    std::shared_ptr<SkillTimerSystem> Timers;
    // Shared between the recovery system, which puts in the saved skills it cannot place, and the
    // profile writer a test creates, which writes them out again.
    std::shared_ptr<UnplacedSkills> Unplaced = std::make_shared<UnplacedSkills>();
    // The bus belongs to the base class, so it already exists when this member is initialised.
    testing::RecordingSignalLog Log{*Bus};

    SkillFrames() {
        const auto world = World.World;
        // UseSkillSystem stands before UseStatusSkillsSystem, so commands made for a status are
        // applied in the next frame. It also stands before RemoveSkillSystem, so a new level asked
        // for in the frame the old one is taken off reaches the service first.
        Client.Add(std::make_shared<RecoverySkillSystem>(world, Service, Unplaced))
            .Add(std::make_shared<UseSkillSystem>(world, Service))
            .Add(std::make_shared<UseStatusSkillsSystem>(world))
            .Add(std::make_shared<RemoveSkillSystem>(world, Service));
        Timers = std::make_shared<SkillTimerSystem>(std::make_shared<SkillTimerComponentAccess>(), world, Time);
        // The disabling system follows the timer system, and this list runs after the client list;
        // a timer that ends here is therefore acted on by RemoveSkillSystem one frame later.
        Game.Add(Timers).Add(std::make_shared<SkillTimerDisableSystem>(world));
        // SaveGameSystem runs after the client list has handled its uses, which lets it answer
        // several of them with a single signal.
        Low.Add(std::make_shared<SkillTimerReplacedSystem>(world, std::make_shared<SkillTimerComponentAccess>(),
                                                           std::make_shared<SkillTimerTimeLeftComponentAccess>(), Time))
            .Add(std::make_shared<SaveGameSystem>(world, Bus));
        // The cleaners handle commands and skills flagged as destroyed. Frame calls this list's
        // Cleanup and not its Execute, so flagged entities stay visible to the other lists until
        // the frame ends.
        Cleanup.Add(std::make_shared<DestroyedCleaner<CommandContext, CommandEntity>>(world->command(),
                                                                                      CommandMatcher::Destroyed()))
            .Add(std::make_shared<DestroyedCleaner<SkillContext, SkillEntity>>(world->skill(),
                                                                              SkillMatcher::Destroyed()));
        for (ecs::Systems* list : {&Client, &Game, &Low, &Cleanup}) list->Initialize();
        Timers->Initialize();
        // Recorded without a text function, so each signal adds the bare line "UseSkill" and the
        // number of lines is the number of saves asked for.
        Log.Record<SignalUseSkill>("UseSkill");
    }

    // All four Cleanup calls come after the last Execute. Cleaning between the lists would take
    // commands and flagged skills away before the later lists had run.
    void Frame() {
        Client.Execute();
        Game.Execute();
        Low.Execute();
        Client.Cleanup();
        Game.Cleanup();
        Low.Cleanup();
        Cleanup.Cleanup();
    }

    // Each request gets its own command entity, so several of them can be queued for the same
    // frame.
    CommandEntity& Command() { return *World.World->command().CreateEntity(); }
};

TEST(SkillSystems, StatusSkillsApplyOnePassLaterAndSaveOnce) {
    SkillFrames frames;
    StatusGameplayBonusVo status;
    // The status id is also the level at which its skills are applied: rows 20 and 21 exist at
    // level 3 only, and the test expects level 3 below.
    status.Id = 3;
    status.OfflineEarningSkillId = 20;
    status.IncomeUnitSkillId = 21;
    frames.Command().AddUseStatusSkills(status);

    frames.Frame();
    EXPECT_EQ(frames.World.World->skill().count(), 0) << "the two skills wait for the next pass";
    frames.Frame();
    ASSERT_NE(frames.Skill(20), nullptr);
    ASSERT_NE(frames.Skill(21), nullptr);
    EXPECT_EQ(frames.Skill(20)->level()->Value, 3);
    EXPECT_TRUE(Equals(frames.World.Parameter(EParameterType::OfflineEarning).multiplier()->Value, "1.5"));
    EXPECT_TRUE(Equals(frames.World.Parameter(EParameterType::Income).multiplier()->Value, "1.25"));
    EXPECT_EQ(frames.Log.Lines, std::vector<std::string>{"UseSkill"}) << "two uses, one save";
    // A third frame shows that nothing is left over: no second save, and the commands, including
    // those made for the status, are gone.
    frames.Frame();
    EXPECT_EQ(frames.Log.Lines.size(), 1u);
    EXPECT_EQ(frames.World.World->command().count(), 0);
}

TEST(SkillSystems, ThreeUsesInOneFrameSaveOnce) {
    SkillFrames frames;
    frames.Command().AddUseSkill(5, 1);
    frames.Command().AddUseSkill(5, 1);
    frames.Command().AddUseSkill(4, 1);
    frames.Frame();
    // Two uses of skill 5 pay 5 each. Equal commands in one frame are not merged, although they
    // share one save.
    EXPECT_EQ(frames.Balance(ECurrencyType::Hard), 10);
    EXPECT_EQ(frames.Balance(ECurrencyType::Soft), 1234);
    EXPECT_EQ(frames.Log.Lines, std::vector<std::string>{"UseSkill"});
}

// The headless session of a timed bonus: income rises, the timer counts down one
// server second at a time, and the bonus comes off at the second after 0.
TEST(SkillSystems, ATimedSkillRaisesIncomeCountsDownAndEndsOnItsTimer) {
    SkillFrames frames;
    frames.Command().AddUseSkill(22, 1);
    frames.Frame();
    SkillEntity* skill = frames.Skill(22);
    ASSERT_NE(skill, nullptr);
    EXPECT_TRUE(Equals(frames.World.Parameter(EParameterType::Income).multiplier()->Value, "1.5"));

    // The time left is already on the entity in the frame of the use, so the list starts with the
    // full 5 seconds.
    std::vector<int64_t> left{skill->timerTimeLeft()->Seconds};
    for (int second = 0; second < 5; ++second) {
        frames.Time->AdvanceSecond();
        frames.Frame();
        ASSERT_TRUE(skill->hasTimerTimeLeft());
        left.push_back(skill->timerTimeLeft()->Seconds);
        // Holds for 0 as well: at a time left of 0 the bonus is still in force, and one more
        // second is needed to end it.
        EXPECT_TRUE(skill->isApply());
    }
    EXPECT_EQ(left, (std::vector<int64_t>{5, 4, 3, 2, 1, 0}));

    frames.Time->AdvanceSecond();
    frames.Frame();  // the timer ends
    frames.Frame();  // the skill is taken off and removed
    // One frame more than the removal needs, to show that it is not repeated; a second one would
    // bring income down to 0.5.
    frames.Frame();
    // Looked up by id and not through the earlier pointer, because the clean-up has taken that
    // entity out of the world.
    EXPECT_EQ(frames.Skill(22), nullptr);
    EXPECT_TRUE(Equals(frames.World.Parameter(EParameterType::Income).multiplier()->Value, "1"))
        << "the delta came off exactly once";
}

TEST(SkillSystems, ARestoredSkillWhoseEndHasPassedEndsAtTheFirstSecond) {
    SkillFrames frames;
    Serialization::Models::SkillState state;
    state.SkillId = 22;
    state.SkillLevel = 1;
    // The end lies 10 seconds back while the saved time left says 4. The skill is gone after three
    // frames in which the clock does not move, so the end time decides and not the time left.
    state.EndTime = frames.Time->NetworkTimeS().Value() - 10;
    state.TimeLeft = 4;
    frames.Command().AddRecoverySkill(state);
    frames.Frame();
    frames.Frame();
    frames.Frame();
    EXPECT_EQ(frames.Skill(22), nullptr);
    EXPECT_TRUE(Equals(frames.World.Parameter(EParameterType::Income).multiplier()->Value, "1"));

    // A state still running keeps its saved end.
    state.EndTime = frames.Time->NetworkTimeS().Value() + 40;
    state.TimeLeft = 40;
    frames.Command().AddRecoverySkill(state);
    frames.Frame();
    ASSERT_NE(frames.Skill(22), nullptr);
    // The saved end is used as it is. A fresh use of skill 22 has a Duration of 5 and would end 5
    // seconds from now instead of 40.
    EXPECT_EQ(frames.Skill(22)->timer()->Seconds, state.EndTime);
    EXPECT_EQ(frames.Skill(22)->timerTimeLeft()->Seconds, 40);
}

// Turns the four fields into text, so that states can be compared without an equality operator and
// a failed check prints something readable. A state of 22, 1, 1040, 40 becomes "22/1 ends 1040
// left 40".
std::vector<std::string> Described(const std::vector<Serialization::Models::SkillState>& states) {
    std::vector<std::string> lines;
    for (const auto& s : states) {
        lines.push_back(std::to_string(s.SkillId) + "/" + std::to_string(s.SkillLevel) + " ends " +
                        std::to_string(s.EndTime) + " left " + std::to_string(s.TimeLeft));
    }
    return lines;
}

// A saved skill that the table lacks (or whose strategy is not bound) is still the
// player's: it is kept as saved and goes back into the next save unchanged, and
// the states after it are restored as usual.
TEST(SkillSystems, ASavedSkillTheTableCannotPlaceIsKeptAndWrittenBackUnchanged) {
    SkillFrames frames;
    // Has to exist before the frame runs, as the warnings are logged during it.
    core::LogCapture log;
    const int64_t now = frames.Time->NetworkTimeS().Value();
    // Three different reasons for not being placed: id 99 is not in the table, skill 2 has no
    // level 9, and skill 7 has a row but no strategy. Their time left does not match their end
    // time (123 against 300 for the first), so a recalculated value would show up in the save.
    Serialization::Models::SkillState unknown{99, 1, now + 300, 123};
    Serialization::Models::SkillState unknownLevel{2, 9, now + 200, 77};
    Serialization::Models::SkillState unboundStrategy{7, 1, now + 100, 5};
    Serialization::Models::SkillState running{22, 1, now + 40, 40};
    // The placeable state is queued last, so it is restored only if the three failures before it
    // do not stop the system.
    for (const auto& state : {unknown, unknownLevel, unboundStrategy, running}) {
        frames.Command().AddRecoverySkill(state);
    }
    frames.Frame();

    ASSERT_NE(frames.Skill(22), nullptr);
    EXPECT_EQ(frames.Skill(22)->timer()->Seconds, now + 40);
    EXPECT_EQ(frames.Skill(99), nullptr);
    EXPECT_EQ(log.Count(core::LogLevel::Warning), 3u);
    EXPECT_TRUE(log.Contains("[RecoverySkillSystem] Skill 99 level 1 cannot be placed"));

    PlayerProfileWriter writer(std::make_shared<PlayerEntityGroups>(*frames.World.World), frames.Unplaced);
    const auto document = writer.WriteData(*frames.Profile);
    // Skills in force are written first and the kept ones after them in the order they were met,
    // although the running one was queued last.
    EXPECT_EQ(Described(document.Skills), Described({running, unknown, unknownLevel, unboundStrategy}));

    // They stay through later frames and every save, as saved, while the running
    // one counts down.
    frames.Time->AdvanceSecond();
    frames.Frame();
    Serialization::Models::SkillState ticked = running;
    // Only the time left of the running skill changes, from 40 to 39; its end time stays the same.
    ticked.TimeLeft = 39;
    EXPECT_EQ(Described(writer.WriteData(*frames.Profile).Skills),
              Described({ticked, unknown, unknownLevel, unboundStrategy}));
}

TEST(SkillSystems, ALevelChangeInOneStepLeavesOneEntityWithTheNewDeltas) {
    SkillFrames frames;
    frames.Command().AddUseSkill(1, 1);
    frames.Frame();
    ASSERT_NE(frames.Skill(1), nullptr);

    // A card's level-up: the old skill taken off and the new level asked in one step.
    frames.Skill(1)->isApply(false);
    frames.Command().AddUseSkill(1, 2);
    frames.Frame();
    // The second frame gives a late removal the chance to do harm: if it took the new skill for
    // the old one, the entity count and the deltas below would be wrong.
    frames.Frame();
    ASSERT_NE(frames.Skill(1), nullptr);
    EXPECT_EQ(frames.Skill(1)->level()->Value, 2);
    EXPECT_TRUE(frames.Skill(1)->isApply());
    EXPECT_EQ(frames.World.World->skill().count(), 1);
    EXPECT_TRUE(Equals(frames.World.Parameter(EParameterType::Income).multiplier()->Value, "2"));
    EXPECT_TRUE(Equals(frames.World.Parameter(EParameterType::Speed).add()->Value, "0"));
}

TEST(SkillSystems, SignalRemoveSkillEndsATimedSkillAtOnceAndTheTimersLeaveIt) {
    SkillFrames frames;
    frames.Command().AddUseSkill(22, 1);
    frames.Frame();
    frames.Bus->Fire(SignalRemoveSkill(frames.Skill(22)));
    // Checked before another frame runs, so the service itself took the delta off when the signal
    // arrived, not one of the systems.
    EXPECT_TRUE(Equals(frames.World.Parameter(EParameterType::Income).multiplier()->Value, "1"));
    // Eight seconds go well past the 5-second duration, so the moment when the timer would have
    // ended is covered. A second removal at that point would leave income at 0.5.
    for (int second = 0; second < 8; ++second) {
        frames.Time->AdvanceSecond();
        frames.Frame();
    }
    EXPECT_EQ(frames.World.World->skill().count(), 0);
    EXPECT_TRUE(Equals(frames.World.Parameter(EParameterType::Income).multiplier()->Value, "1"));
}

}  // namespace
}  // namespace tindrel
