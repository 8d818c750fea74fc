/*
 * Switches skills on and off by kind, using one map of handles to running entities and one of
 * observable states. A switch request first passes the availability check, then goes on or off
 * depending on whether the kind has a handle stored. EnableSKill can also be called directly, and
 * then availability is not checked.
 */
#include "economy/skills/SwitchableSkillsManager.h"

#include <utility>

namespace tindrel {

SwitchableSkillsManager::SwitchableSkillsManager(std::shared_ptr<ISwitchableSkillsSettings> switchableSkillsSettings,
                                                 std::shared_ptr<ISkillService> skillService)
    : _switchableSkillsSettings(std::move(switchableSkillsSettings)), _skillService(std::move(skillService)) {
    // Gives these kinds a state, off, from the start; State makes one on demand for the others.
    for (ESwitchableSkillType type : {ESwitchableSkillType::None, ESwitchableSkillType::AutoMerge}) {
        _skillsActiveStateDictionary[type] = std::make_unique<rx::ReactiveProperty<bool>>(false);
    }
}

// Applying a running skill a second time would start a second copy of its effect
// (or be refused by the skill index), so the running entity is handed back.
SkillEntity* SwitchableSkillsManager::EnableSKill(ESwitchableSkillType type) {
    if (const auto running = _skillDictionary.find(type); running != _skillDictionary.end()) {
        if (SkillEntity* entity = running->second.Get()) return entity;
        // The handle's entity is gone. The entry must go too, because emplace below would leave an
        // existing key untouched.
        _skillDictionary.erase(running);
    }
    const SwitchableSkillsVo& row = _switchableSkillsSettings->GetByType(type);
    SkillEntity* entity = _skillService->Apply(row.SkillId, row.SkillLevel);
    // Nothing is stored for such a skill, so the next request applies it again instead of turning
    // it off.
    if (entity == nullptr) return nullptr;
    _skillDictionary.emplace(type, ecs::EntityHandle<SkillEntity>(entity));
    State(type).SetValue(true);
    return entity;
}

bool SwitchableSkillsManager::HasSwitchableBonus(ESwitchableSkillType type) {
    return _switchableSkillsSettings->GetByType(type).isAvailable;
}

bool SwitchableSkillsManager::TrySetSkillSettings(ESwitchableSkillType type) {
    if (!HasSwitchableBonus(type)) return false;
    SetSkillSettings(type);
    return true;
}

// Off: the entity loses Apply and the skill context stops it.
void SwitchableSkillsManager::SetSkillSettings(ESwitchableSkillType type) {
    // The stored entry decides, even if its entity has already died: that request only clears the
    // entry and sets the state to off.
    const auto running = _skillDictionary.find(type);
    if (running == _skillDictionary.end()) {
        EnableSKill(type);
        return;
    }
    if (SkillEntity* entity = running->second.Get()) entity->isApply(false);
    // Erased before the state changes, so an observer that calls back in finds the kind already
    // off.
    _skillDictionary.erase(running);
    State(type).SetValue(false);
}

const rx::IReadOnlyReactiveProperty<bool>& SwitchableSkillsManager::GetSwichableActiveState(ESwitchableSkillType type) {
    return State(type);
}

rx::ReactiveProperty<bool>& SwitchableSkillsManager::State(ESwitchableSkillType type) {
    // Operator[] inserts a null pointer for a new kind, filled in next. Entries are never removed,
    // so references handed out stay valid as long as the manager.
    auto& state = _skillsActiveStateDictionary[type];
    if (!state) state = std::make_unique<rx::ReactiveProperty<bool>>(false);
    return *state;
}

}  // namespace tindrel
