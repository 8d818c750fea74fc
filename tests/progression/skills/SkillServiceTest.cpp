/*
 * Exercises SkillService directly, with no systems running: what Apply and Remove do to entities,
 * timers and parameter values, and how lookups fail. Each test builds its own SkillRig, so
 * parameters start neutral, with a multiplier of 1 and an addition of 0. Since no clean-up pass
 * runs here, a removed skill's entity remains readable with its destroyed flag set, and several
 * tests rely on that.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ecs/generated/Skill/SkillEntity.h"
#include "foundation/signals/SignalRemoveSkill.h"
#include "platform/core/Exceptions.h"
#include "tests/progression/skills/SkillRig.h"
#include "tests/support/di/RecordingSignalLog.h"

namespace tindrel {
namespace {

using testing::SkillRig;

// Compares by numeric value and not by text, so the way a BigDecimal is written or scaled does not
// affect the result.
bool Equals(const BigDecimal& value, const char* text) { return BigDecimal::Compare(value, BigDecimal::Parse(text)) == 0; }

TEST(DefaultLimitedSkillStrategy, UsesStackTheirDurationUpToTheCapAndAddTheirDeltasOnce) {
    // The clock reading at one use and the timer end, in seconds, expected right after it.
    struct Use {
        int64_t now;
        int64_t timer;
    };
    struct Case {
        const char* name;
        int32_t level;
        std::vector<Use> uses;
    };
    // Each end is the smaller of the old end plus Duration and now plus MaxDuration. In the first
    // row the fourth use would reach 3400, but the cap is 1000 + 1800 = 2800. In the second row
    // the last use at 2000 has its cap at 3800, so 2800 + 600 = 3400 stands. At level 2, 900 is
    // cut to 300, which gives 1300.
    const Case cases[] = {
        {"600 s a use, at most 1800 s", 1, {{1000, 1600}, {1000, 2200}, {1000, 2800}, {1000, 2800}}},
        {"the cap counts from the time of each use", 1, {{1000, 1600}, {1500, 2200}, {1700, 2800}, {2000, 3400}}},
        {"a first use longer than the cap gets the cap", 2, {{1000, 1300}, {1000, 1300}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillRig rig;
        SkillEntity* first = nullptr;
        for (const Use& use : c.uses) {
            rig.Time->SetSeconds(use.now);
            SkillEntity* skill = rig.Service->Apply(2, c.level);
            ASSERT_NE(skill, nullptr);
            if (first == nullptr) first = skill;
            EXPECT_EQ(skill, first) << "one entity per skill";
            EXPECT_TRUE(skill->isApply());
            EXPECT_EQ(skill->timer()->Seconds, use.timer);
        }
        // Checked after the whole sequence: 1 + 0.25 whatever the number of uses. Adding the delta
        // at each of four uses would give 2.
        EXPECT_TRUE(Equals(rig.World.Parameter(EParameterType::Speed).multiplier()->Value, "1.25"));
    }
}

TEST(DefaultLimitedSkillStrategy, AUseAfterTheTimerEndedButBeforeTheRemovalRunsOnFromNow) {
    SkillRig rig;
    SkillEntity* skill = rig.Service->Apply(2, 1);
    // Only the timer goes; the skill is still in force, so its delta must not be added a second
    // time.
    skill->RemoveTimer();  // the timer systems ended it; its Apply is cleared a frame later
    rig.Time->SetSeconds(5000);
    EXPECT_EQ(rig.Service->Apply(2, 1), skill);
    // 5000 + 600: with the timer gone, the old end of 1600 plays no part.
    EXPECT_EQ(skill->timer()->Seconds, 5600);
    EXPECT_TRUE(Equals(rig.World.Parameter(EParameterType::Speed).multiplier()->Value, "1.25"));
}

TEST(SkillService, StrengthTextsFollowEachStrategy) {
    struct Case {
        int32_t id;
        std::optional<std::string> text;
    };
    // Skills 11 and 14 pin the rounding: 12.5% reads as 12 and -1.5 as -2, which fits rounding
    // halves to the even number; truncation would give -1. Zero is written without a sign, a
    // positive value gets a plus, and skill 6 has no text at all.
    const Case cases[] = {
        {10, "+25%+2"}, {11, "+12%"}, {12, "-10%"}, {13, "0"}, {14, "-2"}, {1, "+50%+2"}, {2, "+25%"},
        {3, "+3"},      {4, "30s"},   {15, "2h"},   {5, "+5"},    {8, "+3"}, {6, std::nullopt},
    };
    SkillRig rig;
    for (const Case& c : cases) {
        EXPECT_EQ(rig.Service->GetSkillPower(c.id, 1), c.text) << "skill " << c.id;
    }
}

TEST(SkillService, ASkillInForceIsReturnedAndOneTakenOffStartsAfresh) {
    SkillRig rig;
    SkillEntity* skill = rig.Service->Apply(1, 1);
    ASSERT_NE(skill, nullptr);
    EXPECT_TRUE(skill->isApply());
    EXPECT_EQ(rig.Service->Apply(1, 1), skill) << "already in force";
    EXPECT_TRUE(Equals(rig.World.Parameter(EParameterType::Income).multiplier()->Value, "1.5"));
    EXPECT_TRUE(Equals(rig.World.Parameter(EParameterType::Speed).add()->Value, "2"));

    // Taken off (Apply cleared) and asked again at level 2 in the same frame, before
    // the removal ran: the level-1 deltas come off, the level-2 ones go on, once.
    skill->isApply(false);
    SkillEntity* next = rig.Service->Apply(1, 2);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->level()->Value, 2);
    EXPECT_EQ(rig.Skill(1), next);
    // 1 + 0.5 - 0.5 + 1 = 2. Had the level-1 row stayed on, income would be 2.5 and the speed
    // addition 2, since level 2 has no speed row.
    EXPECT_TRUE(Equals(rig.World.Parameter(EParameterType::Income).multiplier()->Value, "2"));
    EXPECT_TRUE(Equals(rig.World.Parameter(EParameterType::Speed).add()->Value, "0"));

    // Removed and flagged, waiting for the clean-up: a new apply does not wait for it.
    rig.Service->Remove(*next);
    EXPECT_TRUE(Equals(rig.World.Parameter(EParameterType::Income).multiplier()->Value, "1"));
    SkillEntity* again = rig.Service->Apply(1, 1);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isDestroyed());
    EXPECT_TRUE(Equals(rig.World.Parameter(EParameterType::Income).multiplier()->Value, "1.5"));
}

TEST(SkillService, RemovalRestoresTheDeltasExactlyOnce) {
    SkillRig rig;
    SkillEntity* skill = rig.Service->Apply(1, 1);
    // Fired on the bus, this reaches the service's own removal, so the effects below match those
    // of a direct Remove.
    rig.Bus->Fire(SignalRemoveSkill(skill));
    EXPECT_FALSE(skill->isApply());
    EXPECT_TRUE(skill->isDestroyed());
    EXPECT_TRUE(Equals(rig.World.Parameter(EParameterType::Income).multiplier()->Value, "1"));
    // Two more removals of the same skill must change nothing. Taking the deltas off again would
    // leave income at 0.5 and the speed addition at -2.
    rig.Service->Remove(*skill);
    rig.Bus->Fire(SignalRemoveSkill(skill));
    EXPECT_TRUE(Equals(rig.World.Parameter(EParameterType::Income).multiplier()->Value, "1"));
    EXPECT_TRUE(Equals(rig.World.Parameter(EParameterType::Speed).add()->Value, "0"));

    // Disposing ends the listening but not the service: Apply still works, and the signal then
    // leaves the new skill in force.
    rig.Service->Dispose();
    SkillEntity* later = rig.Service->Apply(1, 1);
    rig.Bus->Fire(SignalRemoveSkill(later));
    EXPECT_TRUE(later->isApply()) << "no longer listening once disposed";
}

TEST(SkillService, InstantSkillsActOnceAndLeaveNoEntity) {
    SkillRig rig;
    // For an instant skill null is the normal result, not an error; failures are reported by
    // exceptions.
    EXPECT_EQ(rig.Service->Apply(3, 1), nullptr);
    EXPECT_EQ(rig.Service->Apply(3, 2), nullptr);
    EXPECT_EQ(rig.Boxes->Queued, (std::vector<BoxType>{BoxType::Simple, BoxType::Simple, BoxType::Simple, BoxType::Gold}))
        << "a one-letter box type reads as Simple";

    EXPECT_EQ(rig.Service->Apply(4, 1), nullptr);
    EXPECT_EQ(rig.Offline->Spans, std::vector<int64_t>{30});
    EXPECT_EQ(rig.Balance(ECurrencyType::Soft), 1234);

    EXPECT_EQ(rig.Service->Apply(5, 1), nullptr);
    EXPECT_EQ(rig.Balance(ECurrencyType::Hard), 5);

    // A time warp on an empty board pays the span in seconds times the highest unit level.
    testing::RecordingSignalLog log(*rig.Bus);
    log.Record<SignalOfflineEarningClaimed>("claimed",
                                            [](const SignalOfflineEarningClaimed& s) { return s.Amount.get_str(); });
    // The expected 21600 is 2 hours times 3600 seconds times level 3.
    rig.Profile->MaxUnitLevel = 3;
    EXPECT_EQ(rig.Service->Apply(15, 1), nullptr);
    EXPECT_EQ(log.Lines, std::vector<std::string>{"claimed(21600)"});

    EXPECT_EQ(rig.Service->Apply(8, 1), nullptr);
    EXPECT_EQ(rig.Lootboxes->Added, std::vector<std::string>{"4x3"});
    EXPECT_EQ(rig.World.World->skill().count(), 0);
}

TEST(SkillService, MissingRowsStrategiesAndDoubleBindingsFail) {
    SkillRig rig;
    // A try block is used where the message text matters, as it names the id and level that were
    // not found.
    try {
        rig.Service->Apply(99, 1);
        FAIL() << "expected a missing skill to fail";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "[SkillsDatabase] Not found skill with id:99 and level:1");
    }
    EXPECT_THROW(rig.Service->Apply(7, 1), core::KeyNotFoundException) << "offer auto-merge has no strategy";
    try {
        // Skill 9 has a row in the skills table but no variables, so this fails later than skill
        // 99 does, inside the strategy's own lookup.
        rig.Service->Apply(9, 1);
        FAIL() << "expected missing variables to fail";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "[SkillsVariablesDatabase] Cannot find skill variables skillId:9 level:1");
    }
    EXPECT_EQ(rig.World.World->skill().count(), 0) << "a failed apply leaves no entity";
    // Skill 9's row would add 1 to speed, so 0 shows that the failure came before the delta was
    // applied.
    EXPECT_TRUE(Equals(rig.World.Parameter(EParameterType::Speed).add()->Value, "0")) << "and no delta";

    auto strategies = rig.Strategies();
    // The default strategy is now listed twice; the constructor must refuse two strategies for one
    // kind instead of letting one replace the other.
    strategies.push_back(strategies.front());
    EXPECT_THROW(SkillService(rig.Bus, rig.World.World, strategies, rig.Skills), core::ArgumentException);
}

}  // namespace
}  // namespace tindrel
