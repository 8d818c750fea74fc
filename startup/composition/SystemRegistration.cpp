#include "startup/composition/SystemRegistration.h"

#include "progression/cards/RegisterCardsSystems.h"
#include "progression/coaches/RegisterCoachesSystems.h"
#include "progression/jackpot/RegisterJackpotSystems.h"
#include "progression/lootboxes/RegisterLootboxesSystems.h"
#include "progression/science/RegisterScienceSystems.h"
#include "progression/skills/RegisterSkillsSystems.h"
#include "ui/framework/systems/RegisterUiSystems.h"

namespace tindrel {

void RegisterAllSystems(SystemInstallRegistry& registry) {
    RegisterCardsSystems(registry);
    RegisterCoachesSystems(registry);
    RegisterScienceSystems(registry);
    RegisterSkillsSystems(registry);
    RegisterLootboxesSystems(registry);
    RegisterJackpotSystems(registry);
    RegisterUiSystems(registry);
}

}  // namespace tindrel
