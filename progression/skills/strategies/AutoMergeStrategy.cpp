/*
 * Runs the repeating merge pass of the auto-merge skill. Apply creates the skill entity, keeps a
 * handle to it and starts the timer; each tick goes through OnTick, which checks that entity
 * before OnAutoMerge scans the hangars. Pairs are only announced through SignalAutoMergeTrigger,
 * and nothing here changes a unit or a hangar. The handle and the timer are single members, so one
 * strategy object serves one running skill at a time.
 */
#include "progression/skills/strategies/AutoMergeStrategy.h"

#include <utility>
#include <vector>

#include "ecs/factories/SkillExtension.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "foundation/items/Hangar.h"
#include "foundation/items/Unit.h"
#include "foundation/signals/SignalAutoMergeTrigger.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

AutoMergeStrategy::AutoMergeStrategy(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<di::SignalBus> signalBus,
                                     std::shared_ptr<ISwitchableSkillsSettings> switchableSkillsSettings,
                                     std::shared_ptr<Contexts> contexts, std::shared_ptr<rx::Scheduler> scheduler)
    : _profile(std::move(profile)),
      _signalBus(std::move(signalBus)),
      _switchableSkillsSettings(std::move(switchableSkillsSettings)),
      _contexts(std::move(contexts)),
      _scheduler(std::move(scheduler)) {}

SkillEntity* AutoMergeStrategy::Apply(const SkillVo& skill) {
    SkillEntity* running = ContextsExtensions::GetEntityWithId(_contexts->skill(), skill.Id());
    // Going on here would create a second entity with the same id. SkillService has already
    // destroyed a leftover that was taken off, so this normally finds the running entity or none.
    if (running != nullptr && running->isApply() && !running->isDestroyed()) return running;

    const int32_t interval = _switchableSkillsSettings->GetByType(ESwitchableSkillType::AutoMerge).Interval;
    SkillEntity* entity = SkillExtension::CreateSkill(_contexts->skill(), skill.Id(), skill.Level(), skill.SkillStrategy());
    entity->AddType(ESwitchableSkillType::AutoMerge);
    // A timer left by an entity that went without Remove stops here, so only one runs.
    _timer.Dispose();
    _entity = ecs::EntityHandle<SkillEntity>(entity);
    _timer = _scheduler->Interval(static_cast<float>(interval), [this] { OnTick(); });
    return entity;
}

void AutoMergeStrategy::Remove(SkillEntity& /*entity*/, const SkillVo& /*skill*/) {
    _timer.Dispose();
    // The handle is cleared along with the timer, so nothing still refers to the entity that
    // SkillService flags Destroyed next.
    _entity.Reset();
}

std::optional<std::string> AutoMergeStrategy::GetSkillPower(const SkillVo& /*skill*/) { return std::nullopt; }

void AutoMergeStrategy::OnTick() {
    SkillEntity* entity = _entity.Get();
    // The entity went without Remove, so the tick ends its own timer.
    if (entity == nullptr) {
        _timer.Dispose();
        _entity.Reset();
        return;
    }
    // Taken off and waiting for its removal: no merging meanwhile.
    if (!entity->isApply() || entity->isDestroyed()) return;
    OnAutoMerge();
}

void AutoMergeStrategy::OnAutoMerge() {
    const std::vector<std::shared_ptr<Hangar>>& hangars = _profile->Hangars;
    const size_t count = hangars.size();
    // Bounds and slot are checked afresh on each call, because the signal fired below can reach
    // code that changes the hangars during the pass.
    auto mergeable = [&](size_t index) -> std::shared_ptr<Unit> {
        if (index >= hangars.size() || !hangars[index]) return nullptr;
        auto unit = std::dynamic_pointer_cast<Unit>(hangars[index]->GetItem());
        // Units that are working or already at MaxUnitLevel are left out, both as target and as
        // source.
        if (!unit || !unit->Model || unit->IsWorking || unit->Model->Level >= _profile->MaxUnitLevel) return nullptr;
        return unit;
    };

    std::vector<bool> paired(count, false);
    for (size_t i = 0; i < count; ++i) {
        if (paired[i]) continue;
        const std::shared_ptr<Unit> to = mergeable(i);
        if (!to) continue;
        // Levels 2, 3, 2, 2 with a MaxUnitLevel of 5 give one pair, the third unit onto the first;
        // the fourth finds no later partner and waits for another pass.
        for (size_t j = i + 1; j < count; ++j) {
            if (paired[j]) continue;
            const std::shared_ptr<Unit> from = mergeable(j);
            if (!from || from->Model->Level != to->Model->Level) continue;
            paired[i] = true;
            paired[j] = true;
            _signalBus->Fire(SignalAutoMergeTrigger(from, to));
            break;
        }
    }
}

}  // namespace tindrel
