/*
 * Puts a skill in force by creating its entity and handing the row's parameter deltas to the
 * parameter service, and takes it off by withdrawing those deltas. Apply asks Running first and
 * calls Create only when nothing is in force, so the deltas of a running skill are not counted
 * twice. GetSkillPower touches neither entities nor service and only formats the row.
 */
#include "progression/skills/strategies/DefaultSkillStrategy.h"

#include <gmpxx.h>

#include <utility>

#include "ecs/factories/SkillExtension.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Skill/SkillContext.h"

namespace tindrel {

namespace {

mpz_class Floor(const BigDecimal& value) {
    mpz_class whole = value.GetWholePart();
    // The whole part drops the fraction, so a negative value with a fraction needs one less: -2.5
    // gives -2, then -3, while -2 stays -2.
    if (value.Sign() < 0 && BigDecimal::Compare(BigDecimal(whole), value) != 0) whole -= 1;
    return whole;
}

}  // namespace

DefaultSkillStrategy::DefaultSkillStrategy(std::shared_ptr<Contexts> contexts,
                                           std::shared_ptr<IParameterService> parameterService)
    : _contexts(std::move(contexts)), _parameterService(std::move(parameterService)) {}

SkillEntity* DefaultSkillStrategy::Apply(const SkillVo& skill) {
    if (SkillEntity* running = Running(skill)) return running;
    return Create(skill);
}

void DefaultSkillStrategy::Remove(SkillEntity& /*entity*/, const SkillVo& skill) {
    // Mirrors the loop in Create, so the row passed here must be the one that was applied. The
    // entity itself is left untouched.
    for (const ParameterVo& parameter : skill.ParametersVo()) _parameterService->Remove(parameter);
}

std::optional<std::string> DefaultSkillStrategy::GetSkillPower(const SkillVo& skill) {
    std::string text;
    for (const ParameterVo& parameter : skill.ParametersVo()) {
        const BigDecimal value = parameter.Value();
        const bool isMultiply = parameter.OperationType() == EOperationType::Multiply;
        BigDecimal shown = value.Round(2);
        if (isMultiply) shown = shown * BigDecimal(100);
        // The sign test reads the unrounded value, so an Add of 0.001 shows "+0"; a negative
        // number brings its own minus from get_str.
        text += (value.Sign() > 0 ? "+" : "") + Floor(shown).get_str() + (isMultiply ? "%" : "");
    }
    return text;
}

SkillEntity* DefaultSkillStrategy::Running(const SkillVo& skill) const {
    SkillEntity* entity = ContextsExtensions::GetEntityWithId(_contexts->skill(), skill.Id());
    // The lookup goes by id alone, so a request at another level also finds the running entity.
    // One with Apply cleared or marked destroyed does not count, and Apply then creates a new one.
    if (entity == nullptr || !entity->isApply() || entity->isDestroyed()) return nullptr;
    return entity;
}

SkillEntity* DefaultSkillStrategy::Create(const SkillVo& skill) {
    SkillEntity* entity = SkillExtension::CreateSkill(_contexts->skill(), skill.Id(), skill.Level(), skill.SkillStrategy());
    for (const ParameterVo& parameter : skill.ParametersVo()) _parameterService->Add(parameter);
    return entity;
}

}  // namespace tindrel
