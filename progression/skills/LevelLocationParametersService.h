#pragma once

#include <memory>

#include "ecs/generated/ContextsFwd.h"
#include "economy/parameters/ILevelLocationParametersService.h"
#include "platform/di/Inject.h"

namespace tindrel {

// The location factor is set outright, not added: whatever skills put on the
// multiplier is overwritten. The entity is looked up at every call, since a
// return to the menu replaces it.
class LevelLocationParametersService final : public ILevelLocationParametersService {
public:
    using Deps = di::Inject<Contexts>;

    explicit LevelLocationParametersService(std::shared_ptr<Contexts> contexts);

    void SetLevelLocations(const LocationVo& currentLocation) override;

private:
    std::shared_ptr<Contexts> _contexts;
};

}  // namespace tindrel
