/*
 * Builds a running skill through BuildEntity. The Uid is drawn before the Id is added, so a
 * duplicate id is refused only after the generator was called.
 */
#include "ecs/factories/SkillExtension.h"

#include "ecs/factories/BuildEntity.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "ecs/utils/UidGenerator.h"

namespace tindrel {

SkillEntity* SkillExtension::CreateSkill(SkillContext& context, int32_t id, int32_t level, ESkillStrategy strategy) {
    return BuildEntity(context, [&](SkillEntity& entity) {
        entity.AddUid(UidGenerator::Next());
        entity.AddId(id);
        entity.AddLevel(level);
        entity.AddStrategy(strategy);
    });
}

}  // namespace tindrel
