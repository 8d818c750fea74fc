#pragma once

#include <cstdint>
#include <memory>

#include "foundation/content/economy/BoxesChances.h"
#include "foundation/content/economy/BoxesSettings.h"
#include "foundation/interfaces/IBoxManager.h"
#include "foundation/interfaces/IItemFactories.h"
#include "foundation/items/Box.h"
#include "foundation/items/BoxType.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/core/IRandom.h"
#include "platform/di/Inject.h"

namespace tindrel {

// The entry point of the box queue, and the rule that picks the unit level a
// dropped box carries.
class BoxManager final : public IBoxManager {
public:
    using Deps = di::Inject<IBoxFactory, BoxesSettings, BoxesChances, core::IRandom>;

    BoxManager(std::shared_ptr<IBoxFactory> boxFactory, std::shared_ptr<BoxesSettings> boxesSettings,
               std::shared_ptr<BoxesChances> boxesChances, std::shared_ptr<core::IRandom> random);

    // A box whose unit level follows the drop rule.
    std::shared_ptr<Box> AddBoxQueue(PlayerProfile& profile, BoxType type) override;
    // A box carrying that unit model; it is placed at once when a slot is free.
    std::shared_ptr<Box> AddBoxQueue(PlayerProfile& profile, int32_t unitModelId, BoxType type) override;
    void AddBox(PlayerProfile& profile, std::shared_ptr<Box> box) override;

    // The unit model a dropped box of that type carries.
    int32_t GetDropModelId(const PlayerProfile& profile, BoxType type);

private:
    std::shared_ptr<IBoxFactory> _boxFactory;
    std::shared_ptr<BoxesSettings> _boxesSettings;
    std::shared_ptr<BoxesChances> _boxesChances;
    std::shared_ptr<core::IRandom> _random;
};

}  // namespace tindrel
