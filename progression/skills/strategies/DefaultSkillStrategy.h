#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ecs/generated/ContextsFwd.h"
#include "foundation/interfaces/IParameterService.h"
#include "platform/di/Inject.h"
#include "progression/skills/ASkillStrategy.h"

namespace tindrel {

// A lasting bonus: an entity that carries the row's parameter deltas while it is in force.
class DefaultSkillStrategy : public ASkillStrategy {
public:
    using Deps = di::Inject<Contexts, IParameterService>;

    DefaultSkillStrategy(std::shared_ptr<Contexts> contexts, std::shared_ptr<IParameterService> parameterService);

    ESkillStrategy Strategy() const override { return ESkillStrategy::Default; }
    // A skill already in force is returned as it is; its deltas are not added again.
    SkillEntity* Apply(const SkillVo& skill) override;
    void Remove(SkillEntity& entity, const SkillVo& skill) override;
    // Per delta, in row order: "+" for a positive value, the value rounded to two
    // places (half to even), times 100 for a multiplier, floored, then "%" for a
    // multiplier. "+25%+2" for (Multiply 0.25, Add 2).
    std::optional<std::string> GetSkillPower(const SkillVo& skill) override;

protected:
    // The running entity of the skill's id, or null.
    SkillEntity* Running(const SkillVo& skill) const;
    SkillEntity* Create(const SkillVo& skill);

    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<IParameterService> _parameterService;
};

}  // namespace tindrel
