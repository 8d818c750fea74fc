/*
 * Checks how the auto-merge skill picks pairs of units and how long its timer lives. The rig turns
 * a list of slots into hangars and units and logs each merge signal as slot numbers. The first
 * test runs a single pass directly; the others apply skill 6 through the service and move the
 * scheduler on, ending the skill by removal or by destroying its entity.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ecs/generated/Skill/SkillEntity.h"
#include "foundation/items/Hangar.h"
#include "foundation/items/Unit.h"
#include "tests/progression/skills/SkillRig.h"
#include "tests/support/di/RecordingSignalLog.h"

namespace tindrel {
namespace {

using testing::SkillRig;

// One slot of a test board: a unit of that level (0 = empty), on the track or not.
struct Slot {
    int32_t level;
    bool working = false;
};

// The log needs the bus, which the SkillRig base has already built by the time this member is
// initialized.
struct AutoMergeRig : SkillRig {
    testing::RecordingSignalLog Log{*Bus};
    std::vector<std::shared_ptr<Unit>> Units;

    explicit AutoMergeRig(const std::vector<Slot>& slots, int32_t maxUnitLevel = 5) {
        Profile->MaxUnitLevel = maxUnitLevel;
        for (const Slot& slot : slots) {
            if (slot.level == 0) {
                Profile->Hangars.push_back(std::make_shared<Hangar>());
                // The null keeps Units in step with the hangars, so an index in one is the slot in
                // the other.
                Units.push_back(nullptr);
                continue;
            }
            auto model = std::make_shared<ItemVo>();
            model->Level = slot.level;
            // Units.size() is still this slot's index here, so the unit in slot 0 gets uid 1, and
            // uids stay unique across the board.
            auto unit = std::make_shared<Unit>(Uid(static_cast<int32_t>(Units.size()) + 1), model, false);
            unit->IsWorking = slot.working;
            Profile->Hangars.push_back(std::make_shared<Hangar>(unit, nullptr));
            Units.push_back(unit);
        }
        // The lambda keeps a pointer to this rig, so a rig must stay where it was built and not be
        // copied or moved.
        Log.Record<SignalAutoMergeTrigger>("merge", [this](const SignalAutoMergeTrigger& s) {
            return std::to_string(SlotOf(s.From)) + " onto " + std::to_string(SlotOf(s.To));
        });
    }

    // Compares pointers, not levels, as equal units are exactly what the tests have to tell apart.
    // Gives -1 for a unit that is not on the board.
    int SlotOf(const std::shared_ptr<Unit>& unit) const {
        for (size_t i = 0; i < Units.size(); ++i) {
            if (Units[i] == unit) return static_cast<int>(i);
        }
        return -1;
    }

    // Frames of one second of game time.
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) Scheduler->Update(1.0f, 1.0f);
    }
};

TEST(AutoMergeStrategy, APassPairsIdleEqualUnitsBelowTheTopLevelEachAtMostOnce) {
    struct Case {
        const char* name;
        std::vector<Slot> slots;
        std::vector<std::string> merges;
    };
    // A later slot merges onto an earlier one. In the first case only slots 0 and 3 hold idle
    // level-2 units: slot 1 is empty, slot 2 is working, and slot 4 is at level 5, the rig's
    // default maximum.
    const Case cases[] = {
        {"working, empty and top-level slots are skipped",
         {{2}, {0}, {2, true}, {2}, {5}},
         {"merge(3 onto 0)"}},
        {"a unit already paired takes no part in another pair", {{2}, {2}, {2}}, {"merge(1 onto 0)"}},
        {"four equal units make two pairs", {{2}, {2}, {2}, {2}}, {"merge(1 onto 0)", "merge(3 onto 2)"}},
        {"each level finds its own partner", {{1}, {3}, {1}, {3}}, {"merge(2 onto 0)", "merge(3 onto 1)"}},
        {"two top-level units stay", {{5}, {5}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AutoMergeRig rig(c.slots);
        rig.AutoMerge->OnAutoMerge();
        EXPECT_EQ(rig.Log.Lines, c.merges);
    }
}

TEST(AutoMergeStrategy, RunsEveryIntervalWhileInForceAndStopsWithItsEntity) {
    AutoMergeRig rig(std::vector<Slot>{{2}, {2}});
    SkillEntity* skill = rig.Service->Apply(6, 1);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->type()->Type, ESwitchableSkillType::AutoMerge);
    EXPECT_EQ(rig.Service->Apply(6, 1), skill) << "in force: the same entity, no second timer";
    EXPECT_EQ(rig.Service->GetSkillPower(6, 1), std::nullopt);

    // Four seconds are one short of the interval, which shows that applying the skill does not run
    // a pass at once.
    rig.Seconds(4);
    EXPECT_TRUE(rig.Log.Lines.empty());
    rig.Seconds(1);
    EXPECT_EQ(rig.Log.Lines, std::vector<std::string>{"merge(1 onto 0)"}) << "first pass one interval (5 s) in";
    rig.Seconds(5);
    // The second pass finds the pair again, as the merge is only signalled and the rig's board
    // stays unchanged.
    EXPECT_EQ(rig.Log.Lines.size(), 2u);

    // Taken off: removal stops the timer.
    rig.Service->Remove(*skill);
    rig.Seconds(20);
    EXPECT_EQ(rig.Log.Lines.size(), 2u);
    EXPECT_EQ(rig.Scheduler->PendingCount(), 0u);
}

TEST(AutoMergeStrategy, AResetOfTheWorldEndsTheTimerAndANewApplyRunsOnlyOne) {
    AutoMergeRig rig(std::vector<Slot>{{2}, {2}});
    rig.Service->Apply(6, 1);
    // The return to the menu destroys every skill entity without a removal.
    rig.World.World->skill().DestroyAllEntities();
    // The tick at five seconds finds its entity gone: it merges nothing and does not go on.
    rig.Seconds(5);
    EXPECT_TRUE(rig.Log.Lines.empty());
    EXPECT_EQ(rig.Scheduler->PendingCount(), 0u) << "the timer ended with its entity";

    rig.Service->Apply(6, 1);
    rig.World.World->skill().DestroyAllEntities();
    rig.Service->Apply(6, 1);
    // No time has passed since the first of these applies, so no tick could have ended its timer;
    // only the new apply can have.
    EXPECT_EQ(rig.Scheduler->PendingCount(), 1u) << "the earlier timer is stopped by the new apply";
    rig.Seconds(5);
    EXPECT_EQ(rig.Log.Lines, std::vector<std::string>{"merge(1 onto 0)"});
}

}  // namespace
}  // namespace tindrel
