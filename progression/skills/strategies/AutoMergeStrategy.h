#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ecs/generated/ContextsFwd.h"
#include "ecs/generated/Skill/SkillEntity.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/settings/ISwitchableSkillsSettings.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"
#include "platform/ecs/EntityHandle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"
#include "progression/skills/ASkillStrategy.h"

namespace tindrel {

// While in force, every Interval seconds of the auto-merge row asks the board to
// merge idle pairs of equal units. The repeating timer belongs to the skill's
// entity: it stops on Remove, and also at its first tick after the entity is gone
// without a Remove (a reset of the world destroys entities directly).
class AutoMergeStrategy final : public ASkillStrategy {
public:
    using Deps = di::Inject<PlayerProfile, di::SignalBus, ISwitchableSkillsSettings, Contexts, rx::Scheduler>;

    AutoMergeStrategy(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<di::SignalBus> signalBus,
                      std::shared_ptr<ISwitchableSkillsSettings> switchableSkillsSettings,
                      std::shared_ptr<Contexts> contexts, std::shared_ptr<rx::Scheduler> scheduler);

    ESkillStrategy Strategy() const override { return ESkillStrategy::AutoMerge; }
    // A skill already in force is returned as it is, with its one timer.
    SkillEntity* Apply(const SkillVo& skill) override;
    void Remove(SkillEntity& entity, const SkillVo& skill) override;
    std::optional<std::string> GetSkillPower(const SkillVo& skill) override;

    // One pass over the hangars: for each idle unit below the highest level reached,
    // the next later idle unit of its level is merged onto it. A unit takes part in
    // at most one pair per pass.
    void OnAutoMerge();

private:
    void OnTick();

    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ISwitchableSkillsSettings> _switchableSkillsSettings;
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<rx::Scheduler> _scheduler;
    ecs::EntityHandle<SkillEntity> _entity;
    rx::Disposable _timer;
};

}  // namespace tindrel
