#pragma once

#include <memory>

#include "foundation/content/skills/ISkillsVariablesDatabase.h"
#include "foundation/interfaces/ITimeProvider.h"
#include "platform/di/Inject.h"
#include "progression/skills/strategies/DefaultSkillStrategy.h"

namespace tindrel {

// A bonus that runs out: the default entity with a Timer in server seconds. Each
// use adds Duration, and the time left never exceeds MaxDuration from now; a use
// while the skill runs extends it without adding its deltas again.
class DefaultLimitedSkillStrategy final : public DefaultSkillStrategy {
public:
    using Deps = di::Inject<Contexts, ITimeProvider, IParameterService, ISkillsVariablesDatabase>;

    DefaultLimitedSkillStrategy(std::shared_ptr<Contexts> contexts, std::shared_ptr<ITimeProvider> timeProvider,
                                std::shared_ptr<IParameterService> parameterService,
                                std::shared_ptr<ISkillsVariablesDatabase> skillsVariablesDatabase);

    ESkillStrategy Strategy() const override { return ESkillStrategy::DefaultLimited; }
    SkillEntity* Apply(const SkillVo& skill) override;

private:
    std::shared_ptr<ITimeProvider> _timeProvider;
    std::shared_ptr<ISkillsVariablesDatabase> _skillsVariablesDatabase;
};

}  // namespace tindrel
