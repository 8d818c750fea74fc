#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "economy/board/IAdditionalHangarsCountService.h"
#include "platform/di/Inject.h"
#include "platform/ecs/ReactiveSystem.h"

namespace tindrel {

// Hands the whole part of the AdditionalHangars parameter's additive part to the
// hangars whenever that part is set; a negative part counts as no extra slots.
class SetAdditionalHangarsSystem final : public ecs::ReactiveSystem<ParameterEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 850,
                                              "SetAdditionalHangarsSystem"};
    using Deps = di::Inject<Contexts, IAdditionalHangarsCountService>;

    SetAdditionalHangarsSystem(std::shared_ptr<Contexts> contexts,
                               std::shared_ptr<IAdditionalHangarsCountService> additionalHangarsCountService);

protected:
    std::unique_ptr<ecs::Collector<ParameterEntity>> GetTrigger(ecs::Context<ParameterEntity>& context) override;
    bool Filter(ParameterEntity& entity) override;
    void Execute(const std::vector<ParameterEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<IAdditionalHangarsCountService> _additionalHangarsCountService;
};

}  // namespace tindrel
