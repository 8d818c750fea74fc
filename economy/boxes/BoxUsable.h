#pragma once

#include <memory>

#include "economy/boxes/BoxsService.h"
#include "foundation/items/IUsable.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Using a box opens it. The usable sits in a board slot, which the player
// profile owns and which outlives the game scene; holding the scene's service
// weakly keeps the profile from holding the scene (and itself) alive.
class BoxUsable final : public IUsable {
public:
    using Deps = di::Inject<BoxsService>;

    explicit BoxUsable(std::shared_ptr<BoxsService> boxsService);

    void Use(const std::shared_ptr<Item>& item) override;

private:
    std::weak_ptr<BoxsService> _boxsService;
};

}  // namespace tindrel
