/*
 * Checks which skill systems the registry puts into the project container and which into the game
 * container, and in what order. RegisterSkillsSystems fills one registry, each container gets the
 * bindings its systems need, the matching Install call binds the systems, and BoundTypes reads
 * them back as concrete types. The bindings have to be in place before BoundTypes runs, because
 * resolving a system builds it with its dependencies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "economy/board/IAdditionalHangarsCountService.h"
#include "ecs/bootstrap/EcsClientSystems.h"
#include "ecs/bootstrap/EcsGameSystems.h"
#include "ecs/generated/Contexts.h"
#include "ecs/timers/access/SkillTimerComponentAccess.h"
#include "ecs/timers/access/SkillTimerTimeLeftComponentAccess.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/content/skills/DefaultParametersDatabase.h"
#include "foundation/serialization/player/UnplacedSkills.h"
#include "platform/di/Container.h"
#include "progression/skills/InitializeParameterSystem.h"
#include "progression/skills/RegisterSkillsSystems.h"
#include "progression/skills/SetAdditionalHangarsSystem.h"
#include "progression/skills/systems/RecoverySkillSystem.h"
#include "progression/skills/systems/RemoveSkillSystem.h"
#include "progression/skills/systems/SaveGameSystem.h"
#include "progression/skills/systems/SkillTimerDisableSystem.h"
#include "progression/skills/systems/SkillTimerReplacedSystem.h"
#include "progression/skills/systems/SkillTimerSystem.h"
#include "progression/skills/systems/UseSkillSystem.h"
#include "progression/skills/systems/UseStatusSkillsSystem.h"
#include "tests/progression/skills/SkillRig.h"

namespace tindrel {
namespace {

// Empty bodies are enough, since the test builds the systems but does not run them.
class NoHangars final : public IAdditionalHangarsCountService {
public:
    void AdditionalHangarInitialize() override {}
    void SetAdditionalHangars(int32_t) override {}
    void SetSuspended(bool) override {}
};

// Dereferencing inside typeid gives the runtime class of each system; the pointer itself would
// give the same type for each entry. The resolve order is kept, so the result can be compared as
// an ordered list.
std::vector<std::type_index> BoundTypes(di::Container& container) {
    std::vector<std::type_index> types;
    for (const auto& system : container.ResolveAllLocal<ecs::ISystem>()) types.emplace_back(typeid(*system));
    return types;
}

// Each list, built by the container from the registry, holds the topic's systems
// at their install orders, with their dependencies resolved.
TEST(RegisterSkillsSystems, TheInstallListsHoldEverySystemAtItsOrder) {
    SystemInstallRegistry registry;
    RegisterSkillsSystems(registry);
    testing::SkillRig rig;

    // Both containers share the rig's world, skill service and clock, but UnplacedSkills is made
    // anew on each call, so the two containers hold separate ones.
    auto bindShared = [&](di::Container& container) {
        container.Bind<Contexts>().FromInstance(rig.World.World);
        container.Bind<ISkillService>().FromInstance(std::static_pointer_cast<ISkillService>(rig.Service));
        container.Bind<ITimeProvider>().FromInstance(std::static_pointer_cast<ITimeProvider>(rig.Time));
        container.Bind<UnplacedSkills>().FromInstance(std::make_shared<UnplacedSkills>());
    };

    di::Container project;
    bindShared(project);
    // An empty parameter list will do: InitializeParameterSystem has to be constructed here, not
    // executed.
    project.Bind<IDefaultParametersDatabase>().FromInstance(std::static_pointer_cast<IDefaultParametersDatabase>(
        ContentLoader::Read<DefaultParametersDatabase>(R"({"parameters":[]})")));
    EcsClientSystems::Install(project, false, registry);
    // Vector equality goes position by position, so a missing, extra or reordered system fails.
    // UseSkillSystem standing before UseStatusSkillsSystem is what makes a status's skills wait
    // for the next pass.
    EXPECT_EQ(BoundTypes(project),
              (std::vector<std::type_index>{typeid(InitializeParameterSystem), typeid(RecoverySkillSystem),
                                            typeid(UseSkillSystem), typeid(UseStatusSkillsSystem),
                                            typeid(RemoveSkillSystem)}));

    di::Container game;
    bindShared(game);
    using Ecs::Common::Components::TimerComponent;
    using Ecs::Common::Components::TimerTimeLeftComponent;
    game.Bind<IComponentAccess<SkillEntity, TimerComponent>>().To<SkillTimerComponentAccess>();
    game.Bind<IComponentAccess<SkillEntity, TimerTimeLeftComponent>>().To<SkillTimerTimeLeftComponentAccess>();
    game.Bind<IAdditionalHangarsCountService>().To<NoHangars>();
    // The registry that served the project container is used again; the game install has to pick
    // its own five systems from it and none of the project's.
    EcsGameSystems::Install(game, false, registry);
    EXPECT_EQ(BoundTypes(game),
              (std::vector<std::type_index>{typeid(SkillTimerSystem), typeid(SkillTimerDisableSystem),
                                            typeid(SetAdditionalHangarsSystem), typeid(SkillTimerReplacedSystem),
                                            typeid(SaveGameSystem)}));
}

}  // namespace
}  // namespace tindrel
