#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ecs/generated/ContextsFwd.h"
#include "ecs/services/ISkillService.h"
#include "foundation/content/skills/ISkillsDatabase.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "progression/skills/ISkillStrategy.h"

namespace tindrel {

// Puts skills in force through the strategy their row names and takes them off
// again. At most one entity exists per skill id, so a skill whose entity is still
// present is handled here before its strategy runs:
// - in force (Apply set, not Destroyed): the strategy gets the call and returns the
//   running entity (a limited skill extends its timer); nothing is added twice;
// - taken off but not yet cleaned up: its removal is finished at once and the
//   entity destroyed, so the skill starts afresh.
class SkillService final : public ISkillService, public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, Contexts, di::All<ISkillStrategy>, ISkillsDatabase>;

    // Two strategies of one kind are a broken composition and refused here.
    SkillService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<Contexts> contexts,
                 const std::vector<std::shared_ptr<ISkillStrategy>>& strategies,
                 std::shared_ptr<ISkillsDatabase> skillsDatabase);

    SkillEntity* Apply(int32_t id, int32_t level) override;
    void Remove(SkillEntity& skill) override;
    std::optional<std::string> GetSkillPower(int32_t id, int32_t level) override;

    void Initialize() override;
    void Dispose() override;

private:
    ISkillStrategy& StrategyOf(ESkillStrategy strategy) const;
    void ClearLeftover(int32_t id);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<Contexts> _contexts;
    std::map<ESkillStrategy, std::shared_ptr<ISkillStrategy>> _strategies;
    std::shared_ptr<ISkillsDatabase> _skillsDatabase;
    rx::Disposable _removeSubscription;
};

}  // namespace tindrel
