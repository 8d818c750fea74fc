#pragma once

#include <memory>

#include "foundation/interfaces/IItemFactories.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"

namespace tindrel {

// The usable of a game item is the IUsable bound under the item's type as id
// (Unit 1, Box 2) in the game scene's container, a new one per call.
class UsableFactory final : public IUsableFactory {
public:
    using Deps = di::Inject<di::Container>;

    explicit UsableFactory(di::Container& container) : _container(container) {}

    std::shared_ptr<IUsable> Create(const std::shared_ptr<GameItem>& item) override;

private:
    di::Container& _container;
};

}  // namespace tindrel
