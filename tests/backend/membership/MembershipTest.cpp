/*
 * Drives the membership services through the signal bus and checks what they leave behind: the
 * current status with its multiplier, the status skills granted in the ECS contexts, and the
 * amounts per membership id. Small JSON tables stand behind the services, so a reply naming an id
 * without a row exercises the failed lookup. Most tests fire a reply straight onto the bus and
 * read the result at once; the last one gets its replies over loopback HTTP and has to wait for
 * them. Services are initialized before the signals they must react to, and disposed of at the
 * end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/membership/MembershipAmountService.h"
#include "backend/membership/StatusGameplayBonusesService.h"
#include "backend/membership/StatusManager.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Command/CommandEntity.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "ecs/generated/Skill/SkillEntity.h"
#include "foundation/content/settings/IconsDatabase.h"
#include "foundation/content/settings/ServerSettingDatabase.h"
#include "foundation/content/skills/StatusGameplayBonusesDatabase.h"
#include "foundation/signals/SignalAvailableMembership.h"
#include "foundation/signals/SignalStatusChange.h"
#include "foundation/signals/SignalTokenValidationSuccess.h"
#include "foundation/utils/Holder.h"
#include "platform/core/Log.h"
#include "tests/support/backend/BackendRig.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel::testing {
namespace {

using Lines = std::vector<std::string>;

// Id and Type part ways after the first row: Silver is Id 3 with Type 2, Gold is Id 4 with Type 3.
// Replies name a status by Id, so a membership of 4 means Gold.
std::shared_ptr<StatusesDatabase> Statuses() {
    return StatusesDatabase::ReadJson(R"({"_statuses":[
        {"Id":1,"Type":1,"Name":"Standard","Icon":"icon.standard"},
        {"Id":3,"Type":2,"Name":"Silver","Icon":"icon.silver"},
        {"Id":4,"Type":3,"Name":"Gold","Icon":"icon.gold"}]})");
}

// The four skill ids are all different, so a command or a cleared flag tells which status it came
// from. Silver (Id 3) has no row here.
std::shared_ptr<StatusGameplayBonusesDatabase> Bonuses() {
    return StatusGameplayBonusesDatabase::ReadJson(R"({"_bonusModels":[
        {"Id":1,"Type":1,"OfflineEarningSkillId":10,"IncomeUnitSkillId":11},
        {"Id":4,"Type":3,"OfflineEarningSkillId":40,"IncomeUnitSkillId":41}]})");
}

// The keys must match the Icon fields in Statuses(). Each sprite carries its key as its name,
// which is how the icon shows up in the recorded StatusChange lines.
std::shared_ptr<IconsDatabase> Icons() {
    auto icons = std::make_shared<IconsDatabase>();
    for (const char* name : {"icon.standard", "icon.silver", "icon.gold"}) icons->Sprites.push_back({name, Sprite(name)});
    return icons;
}

// Callers check the outcome on the next line, so they rely on Fire running the handlers before it
// returns.
void Validate(di::SignalBus& bus, int32_t membership, int32_t multiplier) {
    TokenValidationReply reply;
    reply.Membership = membership;
    reply.Multiplier = multiplier;
    bus.Fire(SignalTokenValidationSuccess(reply, ValtorApiErrorCode::Success));
}

// The destructor body disposes of the manager while the bus, the log and the databases are still
// alive, since members are destroyed only after it.
struct StatusRig {
    explicit StatusRig(bool influence) {
        ServerSettingVo setting;
        setting.IsMembershipInfluenceDailyTaskReward = influence;
        // Member initializers run before this body, so the manager already holds this database and
        // sees the setting through the shared pointer.
        server->SetSetting(setting);
        // Recording starts before Initialize, so a change fired during start-up would be logged
        // too. The tests expect no line for Standard, which means the starting status is not
        // announced as a change.
        log.Record<SignalStatusChange>("StatusChange",
                                       [](const SignalStatusChange& s) { return s.Name + "," + s.Image.Name; });
        manager->Initialize();
    }
    ~StatusRig() { manager->Dispose(); }

    // Declaration order matters: the log and the manager are both built from the bus, so signals
    // has to come first.
    BackendSignals signals;
    RecordingSignalLog log{*signals.Bus};
    std::shared_ptr<RecordingValtorApiManager> facade = std::make_shared<RecordingValtorApiManager>();
    std::shared_ptr<ServerSettingDatabase> server = std::make_shared<ServerSettingDatabase>();
    std::shared_ptr<StatusManager> manager =
        std::make_shared<StatusManager>(signals.Bus, Statuses(), Icons(), server, facade);
};

TEST(StatusManager, StartsStandardAsksForAValidationAndFollowsNewStatusIdsOnly) {
    StatusRig rig(true);
    EXPECT_EQ(rig.manager->CurrentStatus().Name, "Standard");
    EXPECT_EQ(rig.manager->StatusMultiply(), 1);
    EXPECT_EQ(rig.facade->Count("TokenValidation"), 1u);

    Validate(*rig.signals.Bus, 4, 3);
    EXPECT_EQ(rig.manager->CurrentStatus().Name, "Gold");
    // The multiplier read through the interface must agree with the one read from the concrete
    // manager.
    const IStatusManager& questRewardsView = *rig.manager;
    EXPECT_EQ(questRewardsView.StatusMultiply(), 3);
    // Id 4 is already current, so the reply is ignored as a whole: the multiplier stays 3 rather
    // than becoming 5, and no second StatusChange is recorded.
    Validate(*rig.signals.Bus, 4, 5);
    EXPECT_EQ(rig.manager->StatusMultiply(), 3) << "the same id keeps its multiplier";
    EXPECT_EQ(rig.log.Lines, Lines{"StatusChange(Gold,icon.gold)"});
}

// With the setting off, the 3 in the reply has no effect on StatusMultiply.
TEST(StatusManager, WithoutTheServerSettingTheMultiplierStaysOne) {
    StatusRig rig(false);
    Validate(*rig.signals.Bus, 4, 3);
    EXPECT_EQ(rig.manager->StatusMultiply(), 1);
}

TEST(StatusManager, AnUnknownStatusIdIsLoggedAndThePreviousStatusKept) {
    StatusRig rig(true);
    // Silver with multiplier 2 differs from the starting Standard with 1, so a fall back to the
    // defaults could not pass for keeping the previous status.
    Validate(*rig.signals.Bus, 3, 2);
    core::LogCapture capture;
    // Id 99 has no row in Statuses(). The failed lookup must end in the log, not in an exception
    // from Fire, and must leave name, multiplier and signal log as Silver set them.
    EXPECT_NO_THROW(Validate(*rig.signals.Bus, 99, 7));
    EXPECT_EQ(rig.manager->CurrentStatus().Name, "Silver");
    EXPECT_EQ(rig.manager->StatusMultiply(), 2);
    EXPECT_TRUE(capture.Contains("[StatusManager] [StatusesDatabase] Model not found id: 99"));
    EXPECT_EQ(rig.log.Lines, Lines{"StatusChange(Silver,icon.silver)"});
}

// Initialize is left to each test, because what the holder contains at that moment decides whether
// a grant is made at once.
class BonusesTest : public ::testing::Test {
protected:
    BonusesTest() {
        for (int32_t id : {10, 11, 40, 41}) {
            SkillEntity* skill = contexts->skill().CreateEntity();
            skill->AddId(id);
            // Every skill starts applied, so a flag found false later can only have been cleared
            // by the service.
            skill->isApply(true);
        }
    }
    // A test may already have disposed of the service itself, so Dispose has to bear a second
    // call.
    ~BonusesTest() override { service->Dispose(); }

    // The status skill commands made so far, as "offline,income".
    Lines Commands() const {
        Lines commands;
        for (CommandEntity* command : contexts->command().GetEntities()) {
            // Other kinds of command may share the context and lack this component, so they are
            // passed over before it is dereferenced.
            if (!command->hasUseStatusSkills()) continue;
            const auto& bonus = command->useStatusSkills()->StatusGameplayBonus;
            commands.push_back(std::to_string(bonus.OfflineEarningSkillId) + "," + std::to_string(bonus.IncomeUnitSkillId));
        }
        return commands;
    }
    // Works only for the ids created in the constructor, as the entity found is dereferenced
    // without a check.
    bool Applied(int32_t id) const { return ContextsExtensions::GetEntityWithId(contexts->skill(), id)->isApply(); }

    BackendSignals signals;
    std::shared_ptr<Contexts> contexts = std::make_shared<Contexts>();
    std::shared_ptr<Holder<MembershipId>> held = std::make_shared<Holder<MembershipId>>();
    std::shared_ptr<StatusGameplayBonusesService> service =
        std::make_shared<StatusGameplayBonusesService>(signals.Bus, held, Bonuses(), contexts);
};

TEST_F(BonusesTest, TheHeldStatusAppliesAtOnceAndAChangeTakesThePreviousSkillsOffFirst) {
    // The id is held before Initialize, so the service grants its skills with no signal fired: row
    // 1 gives "10,11".
    held->Object = std::make_shared<MembershipId>(MembershipId{1});
    service->Initialize();
    EXPECT_EQ(Commands(), Lines{"10,11"});

    Validate(*signals.Bus, 1, 1);
    EXPECT_EQ(Commands(), Lines{"10,11"}) << "a repeated id makes no command";
    EXPECT_TRUE(Applied(10));

    // Skills 40 and 41 were applied from the start, so the new grant shows in the added command
    // "40,41", and the removal shows in the cleared flags of 10 and 11.
    Validate(*signals.Bus, 4, 1);
    EXPECT_EQ(Commands(), (Lines{"10,11", "40,41"}));
    EXPECT_FALSE(Applied(10));
    EXPECT_FALSE(Applied(11));
    EXPECT_TRUE(Applied(40));

    service->Dispose();
    EXPECT_FALSE(Applied(40)) << "the scene's end takes the last grant off";
    EXPECT_FALSE(Applied(41));
}

TEST_F(BonusesTest, AnUnknownStatusIdKeepsThePreviousSkills) {
    service->Initialize();
    EXPECT_TRUE(Commands().empty()) << "nothing is held yet";
    Validate(*signals.Bus, 4, 1);
    EXPECT_NO_THROW(Validate(*signals.Bus, 77, 1));
    EXPECT_EQ(Commands(), Lines{"40,41"});
    EXPECT_TRUE(Applied(40));
    // The failed 77 did not replace 4 as the current id, so this counts as a repeat and adds no
    // command.
    Validate(*signals.Bus, 4, 1);
    EXPECT_EQ(Commands(), Lines{"40,41"}) << "still the status in force";
}

TEST(MembershipAmountService, StartsAtZeroAndSilverFillsBothItsIds) {
    BackendSignals signals;
    auto holder = std::make_shared<Holder<MembershipAmount>>();
    MembershipAmountService service(signals.Bus, holder);
    service.Initialize();
    // The holder was created empty, so Initialize must put an amounts object in it before any
    // reply arrives.
    for (int32_t id : {3, 4, 5, 6}) EXPECT_EQ(holder->Object->GetMembershipAmountById(id), 0);

    AvailableMembershipsReply reply;
    reply.SilverStatusesAmount = 5;
    reply.GoldStatusesAmount = 2;
    reply.PlatinumStatusesAmount = 1;
    // Silver's 5 is stored under ids 3 and 6, Gold's 2 under 4 and Platinum's 1 under 5.
    signals.Bus->Fire(SignalAvailableMembership(reply));
    EXPECT_EQ(holder->Object->GetMembershipAmountById(3), 5);
    EXPECT_EQ(holder->Object->GetMembershipAmountById(6), 5);
    EXPECT_EQ(holder->Object->GetMembershipAmountById(4), 2);
    EXPECT_EQ(holder->Object->GetMembershipAmountById(5), 1);
    service.Dispose();
}

// A validation and the available memberships over loopback HTTP reach the
// status, the held id, the gameplay bonuses and the amounts.
TEST(MembershipOverThePeer, ValidationAndAvailableMemberships) {
    FacadeRig rig(GameFixturesDir());
    auto contexts = std::make_shared<Contexts>();
    ServerSettingVo setting;
    setting.IsMembershipInfluenceDailyTaskReward = true;
    auto server = std::make_shared<ServerSettingDatabase>();
    server->SetSetting(setting);
    auto amounts = std::make_shared<Holder<MembershipAmount>>();
    StatusManager status(rig.Bus, Statuses(), Icons(), server, rig.Facade);
    StatusGameplayBonusesService bonuses(rig.Bus, rig.Membership, Bonuses(), contexts);
    MembershipAmountService available(rig.Bus, amounts);
    rig.SignIn();
    available.Initialize();
    bonuses.Initialize();
    // This asks for the token validation, so it comes after the bonuses service is initialized and
    // both can act on the one reply.
    status.Initialize();
    rig.Facade->GetAvailableMemberships();

    // Status and amounts come from two separate requests, so the wait covers both before anything
    // else is read.
    ASSERT_TRUE(rig.Until([&] {
        return status.CurrentStatus().Name == "Gold" && amounts->Object->GetMembershipAmountById(4) == 2;
    }));
    EXPECT_EQ(status.StatusMultiply(), 3);
    EXPECT_EQ(rig.Membership->Object->Id, 4);
    EXPECT_EQ(amounts->Object->GetMembershipAmountById(6), 5);
    // Exactly one grant was made, Gold's, which also makes the index 0 below valid.
    ASSERT_EQ(contexts->command().count(), 1);
    EXPECT_EQ(contexts->command().GetEntities()[0]->useStatusSkills()->StatusGameplayBonus.IncomeUnitSkillId, 41);
    status.Dispose();
    bonuses.Dispose();
    available.Dispose();
}

}  // namespace
}  // namespace tindrel::testing
