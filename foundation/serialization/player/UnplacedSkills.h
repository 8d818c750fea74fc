#pragma once

#include <vector>

#include "foundation/serialization/models/SkillState.h"

namespace tindrel {

// Saved running skills that the skills table cannot place (a skill, level or
// strategy it lacks). They stay the player's: the skill recovery keeps them here
// as saved and the player document writes them back with every save. Each load
// of the profile starts the list anew.
struct UnplacedSkills {
    std::vector<Serialization::Models::SkillState> States;
};

}  // namespace tindrel
