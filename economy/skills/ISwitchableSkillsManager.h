#pragma once

#include "ecs/generated/ContextsFwd.h"
#include "foundation/records/ESwitchableSkillType.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace tindrel {

// The skills the player can switch on and off once they own them.
class ISwitchableSkillsManager {
public:
    virtual ~ISwitchableSkillsManager() = default;
    // Applies the kind's skill; a kind already on keeps its running entity and
    // returns it. Null when the skill has no lasting entity.
    virtual SkillEntity* EnableSKill(ESwitchableSkillType type) = 0;
    // Turns an available kind on or off; false, changing nothing, when it is not available.
    virtual bool TrySetSkillSettings(ESwitchableSkillType type) = 0;
    virtual const rx::IReadOnlyReactiveProperty<bool>& GetSwichableActiveState(ESwitchableSkillType type) = 0;
    virtual bool HasSwitchableBonus(ESwitchableSkillType type) = 0;
};

}  // namespace tindrel
