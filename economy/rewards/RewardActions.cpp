/*
 * Holds the two steps the reward services share: showing a win through the signal bus and granting
 * one by posting a skill command.
 */
#include "economy/rewards/RewardActions.h"

#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Command/CommandEntity.h"
#include "ecs/generated/Contexts.h"
#include "foundation/interfaces/WindowTypes.h"
#include "foundation/signals/SignalRewardClaim.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

void ShowCongratulation(di::SignalBus& signalBus, const std::string& image, const std::string& text) {
    // The first signal names the window and the second brings its picture and text, so they are
    // fired in this order.
    signalBus.Fire(SignalWindowOpen(std::string(WindowTypes::CongratulationWindow)));
    signalBus.Fire(SignalRewardClaim(image, text));
}

void PostUseSkill(Contexts& contexts, int32_t skillId, int32_t skillLevel) {
    contexts.command().CreateEntity()->AddUseSkill(skillId, skillLevel);
}

}  // namespace tindrel
