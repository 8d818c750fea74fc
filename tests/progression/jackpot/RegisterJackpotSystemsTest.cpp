/*
 * Checks which systems the jackpot registration puts into a game container, and in what order. The
 * registration fills a registry, the container receives the bindings set up below, and the install
 * call turns the registry into bound systems. The test then resolves those and compares their
 * concrete types, position by position, with the expected list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <vector>

#include "ecs/bootstrap/EcsGameSystems.h"
#include "ecs/generated/Contexts.h"
#include "foundation/content/cards/JackpotDatabase.h"
#include "platform/di/Container.h"
#include "progression/jackpot/IJackpotInappPanelController.h"
#include "progression/jackpot/RegisterJackpotSystems.h"
#include "progression/jackpot/systems/JackpotInitializeSystem.h"
#include "progression/jackpot/systems/JackpotPollUpdateSystem.h"
#include "progression/jackpot/systems/JackpotPoolStartUpdateSystem.h"
#include "progression/jackpot/systems/JackpotWinnersRequestSystem.h"
#include "progression/jackpot/systems/UpdateJackpotPoolSystem.h"
#include "tests/support/foundation/ManualTimeProvider.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel {
namespace {

class SilentPanel final : public IJackpotInappPanelController {
public:
    void JackpotPoolListen() override {}
};

TEST(RegisterJackpotSystems, TheGameListHoldsEverySystemAtItsOrder) {
    SystemInstallRegistry registry;
    RegisterJackpotSystems(registry);

    di::Container game;
    game.Bind<Contexts>().FromInstance(std::make_shared<Contexts>());
    // The database is read from inline JSON and upcast, so the instance handed over is already a
    // pointer to the interface it is bound under.
    game.Bind<IJackpotDatabase>().FromInstance(std::static_pointer_cast<IJackpotDatabase>(JackpotDatabase::ReadJson(
        R"({"_jackpotVo":{"RequestRetryTime":60,"PoolUpdateFrequency":2,"StartPoolRollbackPercent":10}})")));
    game.Bind<ITimeProvider>().To<testing::ManualTimeProvider>();
    game.Bind<IValtorApiManager>().To<testing::RecordingValtorApiManager>();
    game.Bind<IJackpotInappPanelController>().To<SilentPanel>();
    EcsGameSystems::Install(game, false, registry);

    std::vector<std::type_index> bound;
    // Dereferencing inside typeid yields the dynamic type of the system; the type of the pointer
    // would be the same for all of them.
    for (const auto& system : game.ResolveAllLocal<ecs::ISystem>()) bound.emplace_back(typeid(*system));
    EXPECT_EQ(bound, (std::vector<std::type_index>{typeid(JackpotInitializeSystem), typeid(JackpotPollUpdateSystem),
                                                   typeid(JackpotPoolStartUpdateSystem),
                                                   typeid(UpdateJackpotPoolSystem),
                                                   typeid(JackpotWinnersRequestSystem)}));
}

}  // namespace
}  // namespace tindrel
