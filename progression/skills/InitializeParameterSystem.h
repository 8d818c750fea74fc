#pragma once

#include <memory>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "foundation/content/skills/IDefaultParametersDatabase.h"
#include "platform/di/Inject.h"
#include "platform/ecs/IInitializeSystem.h"

namespace tindrel {

// Creates the eight parameter entities from their defaults, in ascending type
// order, whenever the project bootstrap initializes (at start and after every reset).
class InitializeParameterSystem final : public ecs::IInitializeSystem {
public:
    static constexpr InstallAttribute Install{ExecutionType::Client, ExecutionPriority::Normal, 100,
                                              "InitializeParameterSystem"};
    using Deps = di::Inject<Contexts, IDefaultParametersDatabase>;

    InitializeParameterSystem(std::shared_ptr<Contexts> contexts,
                              std::shared_ptr<IDefaultParametersDatabase> defaultParametersDatabase);

    void Initialize() override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<IDefaultParametersDatabase> _defaultParametersDatabase;
};

}  // namespace tindrel
