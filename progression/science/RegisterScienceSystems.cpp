/*
 * Registers the two systems that handle BuyScience requests: the guard, with install number 101,
 * and the purchase itself, with 102, which takes the requests the guard lets through.
 */
#include "progression/science/RegisterScienceSystems.h"

#include "ecs/generated/Action/ActionContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "progression/science/CheckHardOnSciencePurchaseSystem.h"
#include "progression/science/SciencePurchaseSystem.h"

namespace tindrel {

void RegisterScienceSystems(SystemInstallRegistry& registry) {
    registry.Register<CheckHardOnSciencePurchaseSystem>();
    registry.Register<SciencePurchaseSystem>();
}

}  // namespace tindrel
