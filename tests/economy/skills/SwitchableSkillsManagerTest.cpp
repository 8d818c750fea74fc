#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ecs/factories/SkillExtension.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "ecs/generated/Skill/SkillEntity.h"
#include "economy/skills/SwitchableSkillsManager.h"
#include "foundation/settings/SwitchableSkillsSettings.h"

namespace tindrel::testing {
namespace {

// Applies a lasting skill as an entity of the skill context and records each call.
class EntitySkillService final : public ISkillService {
public:
    explicit EntitySkillService(std::shared_ptr<Contexts> world) : _world(std::move(world)) {}

    // The call is recorded before the Instant check, so skills that leave no entity are counted
    // too. A null result stands for such a skill.
    SkillEntity* Apply(int32_t id, int32_t level) override {
        Applied.emplace_back(id, level);
        if (Instant) return nullptr;
        SkillEntity* entity = SkillExtension::CreateSkill(_world->skill(), id, level, ESkillStrategy::AutoMerge);
        // Marks the skill as running; the tests expect the manager to clear this flag when it
        // switches the kind off.
        entity->isApply(true);
        return entity;
    }
    void Remove(SkillEntity&) override {}
    std::optional<std::string> GetSkillPower(int32_t, int32_t) override { return std::nullopt; }

    // The id and level of each call, in order.
    std::vector<std::pair<int32_t, int32_t>> Applied;
    bool Instant = false;

private:
    std::shared_ptr<Contexts> _world;
};

// Member order matters: Skills is built from World, and Manager from Settings and Skills. World is
// shared with the service, so a test finds the created entities there.
struct SwitchRig {
    std::shared_ptr<Contexts> World = std::make_shared<Contexts>();
    std::shared_ptr<SwitchableSkillsSettings> Settings = std::make_shared<SwitchableSkillsSettings>(
        std::vector<SwitchableSkillsVo>{{5, ESwitchableSkillType::AutoMerge, 40, 2, "automerge", false}});
    std::shared_ptr<EntitySkillService> Skills = std::make_shared<EntitySkillService>(World);
    SwitchableSkillsManager Manager{Settings, Skills};

    bool On() { return Manager.GetSwichableActiveState(ESwitchableSkillType::AutoMerge).Value(); }
};

// The kind starts out unavailable, so the switch is refused before the service is ever called.
TEST(SwitchableSkillsManager, AKindNotYetAvailableCannotBeSwitched) {
    SwitchRig rig;
    EXPECT_FALSE(rig.Manager.HasSwitchableBonus(ESwitchableSkillType::AutoMerge));
    EXPECT_FALSE(rig.Manager.TrySetSkillSettings(ESwitchableSkillType::AutoMerge));
    EXPECT_FALSE(rig.On());
    EXPECT_TRUE(rig.Skills->Applied.empty());
}

TEST(SwitchableSkillsManager, TwoSwitchesTurnTheSkillOnAndStopThatSameEntity) {
    SwitchRig rig;
    // Changed after the manager was built, and the switch below succeeds, so availability is read
    // at the time of the switch.
    rig.Settings->GetByType(ESwitchableSkillType::AutoMerge).isAvailable = true;
    std::vector<bool> shown;
    // Subscribing delivers the current value at once, which is why the recorded states begin with
    // false.
    auto subscription = rig.Manager.GetSwichableActiveState(ESwitchableSkillType::AutoMerge)
                            .Subscribe([&shown](bool on) { shown.push_back(on); });

    EXPECT_TRUE(rig.Manager.TrySetSkillSettings(ESwitchableSkillType::AutoMerge));
    ASSERT_EQ(rig.Skills->Applied, (std::vector<std::pair<int32_t, int32_t>>{{40, 2}}));
    SkillEntity* entity = rig.World->skill().GetEntities().front();
    EXPECT_TRUE(entity->isApply());

    // The second switch stops the entity made by the first and applies nothing new.
    EXPECT_TRUE(rig.Manager.TrySetSkillSettings(ESwitchableSkillType::AutoMerge));
    EXPECT_FALSE(entity->isApply());
    EXPECT_EQ(rig.Skills->Applied.size(), 1u);
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
}

// Enabling works although the kind is still marked unavailable. A repeated call returns the
// running entity, so the skill does not take effect twice.
TEST(SwitchableSkillsManager, EnablingAKindAlreadyOnReturnsTheRunningEntity) {
    SwitchRig rig;
    SkillEntity* first = rig.Manager.EnableSKill(ESwitchableSkillType::AutoMerge);
    ASSERT_NE(first, nullptr);

    EXPECT_EQ(rig.Manager.EnableSKill(ESwitchableSkillType::AutoMerge), first);
    EXPECT_EQ(rig.Skills->Applied.size(), 1u) << "the skill is not applied twice";
    EXPECT_TRUE(first->isApply());
    EXPECT_TRUE(rig.On());
}

TEST(SwitchableSkillsManager, AKindWhoseEntityWentIsAppliedAgain) {
    SwitchRig rig;
    SkillEntity* first = rig.Manager.EnableSKill(ESwitchableSkillType::AutoMerge);
    // The entity disappears without the manager being told, so it must notice this on the next
    // call and apply the skill anew.
    first->Destroy();

    SkillEntity* second = rig.Manager.EnableSKill(ESwitchableSkillType::AutoMerge);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(rig.Skills->Applied.size(), 2u);
    EXPECT_TRUE(second->isApply());
}

// With no entity to stop later, the kind must not be shown as on.
TEST(SwitchableSkillsManager, ASkillWithoutALastingEntityLeavesTheKindOff) {
    SwitchRig rig;
    rig.Skills->Instant = true;
    EXPECT_EQ(rig.Manager.EnableSKill(ESwitchableSkillType::AutoMerge), nullptr);
    EXPECT_FALSE(rig.On());
}

}  // namespace
}  // namespace tindrel::testing
