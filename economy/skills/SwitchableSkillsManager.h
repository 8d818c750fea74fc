#pragma once

#include <map>
#include <memory>

#include "ecs/generated/Skill/SkillEntity.h"
#include "ecs/services/ISkillService.h"
#include "economy/skills/ISwitchableSkillsManager.h"
#include "foundation/settings/ISwitchableSkillsSettings.h"
#include "platform/di/Inject.h"
#include "platform/ecs/EntityHandle.h"
#include "platform/rx/ReactiveProperty.h"

namespace tindrel {

// Keeps, per switchable kind, the skill entity running while it is on and an
// observable on/off state for the profile screen's switch. The state is not
// saved: the player's settings and the offer reward switch it on at start.
class SwitchableSkillsManager final : public ISwitchableSkillsManager {
public:
    using Deps = di::Inject<ISwitchableSkillsSettings, ISkillService>;

    SwitchableSkillsManager(std::shared_ptr<ISwitchableSkillsSettings> switchableSkillsSettings,
                            std::shared_ptr<ISkillService> skillService);

    SkillEntity* EnableSKill(ESwitchableSkillType type) override;
    bool TrySetSkillSettings(ESwitchableSkillType type) override;
    const rx::IReadOnlyReactiveProperty<bool>& GetSwichableActiveState(ESwitchableSkillType type) override;
    bool HasSwitchableBonus(ESwitchableSkillType type) override;

private:
    void SetSkillSettings(ESwitchableSkillType type);
    rx::ReactiveProperty<bool>& State(ESwitchableSkillType type);

    std::shared_ptr<ISwitchableSkillsSettings> _switchableSkillsSettings;
    std::shared_ptr<ISkillService> _skillService;
    std::map<ESwitchableSkillType, ecs::EntityHandle<SkillEntity>> _skillDictionary;
    std::map<ESwitchableSkillType, std::unique_ptr<rx::ReactiveProperty<bool>>> _skillsActiveStateDictionary;
};

}  // namespace tindrel
