/*
 * Checks how a span of offline seconds is turned into coins, using the real bonus service on a
 * small entity world. The span is cut wherever a running skill ends: each piece is paid at the
 * current rate, then SignalRemoveSkill is fired, and the rig's handler lowers the Income parameter
 * so that the next piece is cheaper. Skills must therefore be added with the parameter already
 * raised and the units recalculated, which AddIncomeSkill does. The last test covers the time warp
 * amount in EarningUtils, which needs no skills or track.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ecs/factories/SkillExtension.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "ecs/generated/Skill/SkillEntity.h"
#include "economy/offline/EarningUtils.h"
#include "economy/offline/OfflineEarningService.h"
#include "economy/parameters/BonusCatService.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/content/economy/IncomeSettings.h"
#include "foundation/signals/SignalRemoveSkill.h"
#include "foundation/signals/SignalTrackUnit.h"
#include "platform/di/SignalBus.h"
#include "tests/support/economy/SmallWorld.h"

namespace tindrel::testing {
namespace {

// Speed and profit come in as text so that they are parsed as exact decimals, without the rounding
// of a float.
std::shared_ptr<Unit> MakeUnit(int32_t uid, int32_t level, const std::string& speed, const std::string& profit) {
    auto model = std::make_shared<ItemVo>();
    model->Id = level;
    model->Level = level;
    model->Parameters.Speed = Operation(BigDecimal::Parse(speed));
    model->Parameters.Profit = Operation(BigDecimal::Parse(profit));
    return std::make_shared<Unit>(Uid(uid), model, false);
}

// Lap distance 100 and the real bonus service; a skill here raises the Income
// multiplier by 1 while it runs, and the stand-in skill service takes it back on
// SignalRemoveSkill as the real one does.
struct FastForwardRig {
    SmallWorld World;
    std::shared_ptr<di::SignalBus> Bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<PlayerProfile> Profile = std::make_shared<PlayerProfile>();
    std::shared_ptr<IncomeSettings> Income =
        ContentLoader::Read<IncomeSettings>(R"({"_maxPlaces":4,"_lapDistance":100,"_levels":[]})");
    std::shared_ptr<BonusCatService> BonusCats;
    std::shared_ptr<OfflineEarningService> Service;
    std::vector<int32_t> Removed;
    // Set to false to model a skill service that ignores the request and leaves the boost running.
    bool RemovesSkills = true;
    rx::Disposable RemoveSubscription;

    FastForwardRig() {
        Bus->DeclareSignal<SignalTrackUnit>();
        Bus->DeclareSignal<SignalRemoveSkill>();
        BonusCats = std::make_shared<BonusCatService>(Bus, World.World, Profile, Income);
        Service = std::make_shared<OfflineEarningService>(Bus, World.World, BonusCats, Income);
        RemoveSubscription = Bus->Subscribe<SignalRemoveSkill>([this](const SignalRemoveSkill& s) {
            // Noted before the flag is checked, so a removal that was asked for but not carried
            // out is still counted.
            Removed.push_back(s.Skill->id()->Value);
            if (!RemovesSkills) return;
            ParameterEntity& income = World.Parameter(EParameterType::Income);
            // Takes back exactly the 1 that AddIncomeSkill added. The two must stay equal, or the
            // rate after a skill ends would not return to the base.
            income.ReplaceMultiplier(income.multiplier()->Value - BigDecimal(1));
            s.Skill->isApply(false);
            s.Skill->isDestroyed(true);
        });
        BonusCats->InitializeAfterLoad();
        Service->InitializeAfterLoad();
    }

    // Disposed while World still exists, because the bonus service listens on its parameter
    // entities.
    ~FastForwardRig() { BonusCats->Dispose(); }

    // A unit on the track earning speed/100 x profit coins a second at the base rate.
    void AddWorker(int32_t uid, const std::string& speed, const std::string& profit) {
        auto unit = MakeUnit(uid, 1, speed, profit);
        Profile->Units.push_back(unit);
        Profile->WorkingUnits.Add(std::make_shared<WorkingUnit>(unit, 0.0f));
    }

    SkillEntity& AddIncomeSkill(int32_t id, int64_t timeLeft) {
        SkillEntity& skill = *SkillExtension::CreateSkill(World.World->skill(), id, 1, ESkillStrategy::DefaultLimited);
        skill.isApply(true);
        skill.AddTimer(1000 + timeLeft);
        skill.AddTimerTimeLeft(timeLeft);
        ParameterEntity& income = World.Parameter(EParameterType::Income);
        income.ReplaceMultiplier(income.multiplier()->Value + BigDecimal(1));
        // No event systems run in this rig, so the raised multiplier would not reach the units
        // without this call.
        BonusCats->RecalculateParameters();
        return skill;
    }

    mpz_class FastForward(int64_t seconds) { return Service->FastForward(seconds, *Profile).Value; }
};

TEST(OfflineEarningService, EarnsTheBaseRateTimesTheOfflineParameter) {
    FastForwardRig rig;
    rig.AddWorker(1, "10", "100");  // 10 coins a second
    rig.AddWorker(2, "30", "7");    // 2.1, truncated to 2
    rig.World.SetParameter(EParameterType::OfflineEarning, BigDecimal::Zero, BigDecimal::Parse("1.5"));
    const Currency earned = rig.Service->FastForward(100, *rig.Profile);
    EXPECT_EQ(earned.Type, ECurrencyType::Soft);
    EXPECT_EQ(earned.Value, 1800);  // 12 x 100 x 1.5
    // An empty span is valid and pays nothing.
    EXPECT_EQ(rig.FastForward(0), 0);
}

TEST(OfflineEarningService, SkillsRunningOutSplitTheSpanAtTheirOwnTimeLeft) {
    FastForwardRig rig;
    rig.AddWorker(1, "10", "100");
    // The base rate is 10 and each skill adds 1 to a multiplier of 1, so two skills give 30 a
    // second and one gives 20.
    rig.AddIncomeSkill(7, 30);
    rig.AddIncomeSkill(8, 10);
    // 10 s at 30 a second, then 30 s (the second skill's whole time left) at 20,
    // then the last 60 s at the base 10: 300 + 600 + 600.
    EXPECT_EQ(rig.FastForward(100), 1500);
    // The order follows the time left and not the order of creation: skill 8 has 10 seconds and
    // goes before skill 7 with 30.
    EXPECT_EQ(rig.Removed, (std::vector<int32_t>{8, 7}));
    EXPECT_TRUE(rig.World.World->skill().GetGroup(SkillMatcher::AllOf({SkillMatcher::Apply()})).GetEntities().empty());
}

TEST(OfflineEarningService, ASkillOutlastingTheSpanStaysOn) {
    FastForwardRig rig;
    rig.AddWorker(1, "10", "100");
    SkillEntity& skill = rig.AddIncomeSkill(7, 500);
    EXPECT_EQ(rig.FastForward(100), 2000);  // the whole span at the boosted 20
    EXPECT_TRUE(rig.Removed.empty());
    EXPECT_TRUE(skill.isApply());
    // The fast-forward reads the time left but does not reduce it, so the skill still has its 500
    // seconds.
    EXPECT_EQ(skill.timerTimeLeft()->Seconds, 500);
}

TEST(OfflineEarningService, ASkillLeftOnByItsServiceIsPassedOverOnce) {
    FastForwardRig rig;
    rig.RemovesSkills = false;
    rig.AddWorker(1, "10", "100");
    rig.AddIncomeSkill(7, 10);
    // Its removal failed, so the boost stays: 100 s at 20 a second, and the loop ends.
    EXPECT_EQ(rig.FastForward(100), 2000);
    // The skill is still applied, yet it is asked to go only once. Picking it again each time
    // would keep the loop from ending.
    EXPECT_EQ(rig.Removed, std::vector<int32_t>{7});
}

TEST(OfflineEarningService, NoWorkingUnitsEarnNothing) {
    FastForwardRig rig;
    rig.Profile->Units.push_back(MakeUnit(1, 1, "10", "100"));  // on the board, not on the track
    EXPECT_EQ(rig.FastForward(3600), 0);
}

TEST(EarningUtils, TimeWarpCountsEveryUnitAndFallsBackToTheHighestLevel) {
    auto income = ContentLoader::Read<IncomeSettings>(R"({"_maxPlaces":4,"_lapDistance":100,"_levels":[]})");
    PlayerProfile profile;
    profile.MaxUnitLevel = 4;
    // With no units the rate falls back to MaxUnitLevel coins a second: 2 hours are 7200 seconds,
    // times 4.
    EXPECT_EQ(EarningUtils::GetOffersTimeWrap(profile, *income, 2.0f), 7200 * 4);  // no units
    profile.Units.push_back(MakeUnit(1, 1, "10", "100"));   // 10 a second
    profile.Units.push_back(MakeUnit(2, 2, "30", "7"));     // 2.1, truncated
    // At speed 0 a lap would take forever, so the unit adds 0 and the lap time is never used as a
    // divisor.
    profile.Units.push_back(MakeUnit(3, 3, "0", "1000"));   // cannot finish a lap
    // 10 + 2 + 0 is 12 a second over half an hour, 1800 seconds. None of these units is on the
    // track, and they count all the same.
    EXPECT_EQ(EarningUtils::GetOffersTimeWrap(profile, *income, 0.5f), 12 * 1800);
    // This many hours exceeds what a 32-bit count of seconds can hold, so the duration stops at
    // the largest int32_t instead of wrapping round.
    EXPECT_EQ(EarningUtils::GetOffersTimeWrap(profile, *income, 1e12f),
              mpz_class(12) * std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace tindrel::testing
