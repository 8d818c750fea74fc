/*
 * Turns a skill row into boxes on the player's queue. Apply and GetSkillPower both read the
 * DropBoxVariables of the skill's id and level, so the amount shown is the amount queued.
 */
#include "progression/skills/strategies/DropBoxStrategy.h"

#include <utility>

#include "foundation/content/skills/DropBoxVariables.h"
#include "foundation/items/BoxType.h"
#include "foundation/utils/StringExtensions.h"

namespace tindrel {

DropBoxStrategy::DropBoxStrategy(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<IBoxManager> boxManager,
                                 std::shared_ptr<ISkillsVariablesDatabase> skillsVariablesDatabase)
    : _profile(std::move(profile)),
      _boxManager(std::move(boxManager)),
      _skillsVariablesDatabase(std::move(skillsVariablesDatabase)) {}

SkillEntity* DropBoxStrategy::Apply(const SkillVo& skill) {
    const auto variables = _skillsVariablesDatabase->Get<DropBoxVariables>(skill.Id(), skill.Level());
    // A name shorter than two characters reads as Simple; an unknown name fails.
    const BoxType type = StringExtensions::ToEnum<BoxType>(variables->BoxType);
    // The box name is resolved before this loop, so an unknown name fails with nothing queued. An
    // Amount of zero or less queues nothing.
    for (int32_t i = 0; i < variables->Amount; ++i) _boxManager->AddBoxQueue(*_profile, type);
    // The effect is complete once the boxes are queued, so there is no entity to carry a timer or
    // to remove later.
    return nullptr;
}

std::optional<std::string> DropBoxStrategy::GetSkillPower(const SkillVo& skill) {
    return "+" + std::to_string(_skillsVariablesDatabase->Get<DropBoxVariables>(skill.Id(), skill.Level())->Amount);
}

}  // namespace tindrel
