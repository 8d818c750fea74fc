#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Inject.h"
#include "platform/ecs/IInitializeSystem.h"
#include "platform/ecs/ReactiveSystem.h"

namespace tindrel {

// Every unit shows the boosted trail while the speed parameter adds anything
// or multiplies by more than 1; set at the scene's start and on every change.
class UnitSpeedTrailSystem final : public ecs::ReactiveSystem<ParameterEntity>, public ecs::IInitializeSystem {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Low, 500, "UnitSpeedTrailSystem"};
    using Deps = di::Inject<Contexts, PlayerProfile>;

    UnitSpeedTrailSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<PlayerProfile> profile);

    void Initialize() override;

protected:
    std::unique_ptr<ecs::Collector<ParameterEntity>> GetTrigger(ecs::Context<ParameterEntity>& context) override;
    bool Filter(ParameterEntity& entity) override;
    void Execute(const std::vector<ParameterEntity*>& entities) override;

private:
    void SetBoost(ParameterEntity& speed);

    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<PlayerProfile> _profile;
};

}  // namespace tindrel
