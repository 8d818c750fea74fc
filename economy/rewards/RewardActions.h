#pragma once

#include <cstdint>
#include <string>

#include "ecs/generated/ContextsFwd.h"
#include "platform/di/Fwd.h"

namespace tindrel {

// Opens the congratulation window on a reward picture and text.
void ShowCongratulation(di::SignalBus& signalBus, const std::string& image, const std::string& text);

// Asks the skill systems to use a skill: one Command entity with UseSkill.
void PostUseSkill(Contexts& contexts, int32_t skillId, int32_t skillLevel);

}  // namespace tindrel
