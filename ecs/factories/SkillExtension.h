#pragma once

#include <cstdint>

#include "ecs/generated/ContextsFwd.h"
#include "foundation/records/ESkillStrategy.h"

namespace tindrel {

class SkillExtension {
public:
    // A running skill: a fresh Uid, then Id, Level and Strategy. A second entity of a
    // skill id still present (flagged Destroyed or not) is refused by the "Id" index.
    static SkillEntity* CreateSkill(SkillContext& context, int32_t id, int32_t level, ESkillStrategy strategy);
};

}  // namespace tindrel
