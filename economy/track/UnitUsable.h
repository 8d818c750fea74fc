#pragma once

#include <memory>

#include "economy/track/IncomeManager.h"
#include "foundation/items/IUsable.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/services/ISoundsPoolManager.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Using a unit moves it between its hangar and the track.
class UnitUsable final : public IUsable {
public:
    using Deps = di::Inject<IncomeManager, PlayerProfile, ISoundsPoolManager>;

    UnitUsable(std::shared_ptr<IncomeManager> incomeManager, std::shared_ptr<PlayerProfile> profile,
               std::shared_ptr<ISoundsPoolManager> soundsPoolManager);

    void Use(const std::shared_ptr<Item>& item) override;

private:
    std::shared_ptr<IncomeManager> _incomeManager;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<ISoundsPoolManager> _soundsPoolManager;
};

}  // namespace tindrel
