#pragma once

#include <memory>

#include "economy/track/IncomeManager.h"
#include "foundation/interfaces/ISoundsPoolManager.h"
#include "foundation/items/IUsable.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Using a unit moves it between its hangar and the track. The usable sits in a
// board slot, which the player profile owns: holding the profile or the game
// scene's services strongly would make a cycle that outlives the scene.
class UnitUsable final : public IUsable {
public:
    using Deps = di::Inject<IncomeManager, PlayerProfile, ISoundsPoolManager>;

    UnitUsable(std::shared_ptr<IncomeManager> incomeManager, std::shared_ptr<PlayerProfile> profile,
               std::shared_ptr<ISoundsPoolManager> soundsPoolManager);

    void Use(const std::shared_ptr<Item>& item) override;

private:
    std::weak_ptr<IncomeManager> _incomeManager;
    std::weak_ptr<PlayerProfile> _profile;
    std::weak_ptr<ISoundsPoolManager> _soundsPoolManager;
};

}  // namespace tindrel
