#pragma once

#include <cstdint>
#include <memory>

#include "economy/board/IAdditionalHangarsCountService.h"
#include "economy/recovery/IProgressResetManager.h"
#include "foundation/content/settings/IGameSettingsDatabase.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/IProfileManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Inject.h"

namespace tindrel {

class HangarsManager;
class IncomeManager;
class ItemsDatabase;
class PurchaseManager;

// The progress reset of a location move: boxes, the track, every slot, the units
// and the purchase counts are cleared, the coins set to a starting amount, and
// the highest unit goes back into the slot it had. Slots, experience, level,
// cards, lootboxes, hard currency and science are not touched.
//
// It runs after the backend has moved the player on, so it does not fail for a
// board that changed meanwhile: when no unit of the profile's highest level is
// left, the highest unit there is is kept, and with no unit at all none is.
class ProgressResetManager final : public IProgressResetManager {
public:
    using Deps = di::Inject<PlayerProfile, IProfileManager, HangarsManager, IncomeManager, PurchaseManager,
                            ItemsDatabase, ICurrenciesService, IGameSettingsDatabase, IAdditionalHangarsCountService>;

    ProgressResetManager(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<IProfileManager> profileManager,
                         std::shared_ptr<HangarsManager> hangarsManager, std::shared_ptr<IncomeManager> incomeManager,
                         std::shared_ptr<PurchaseManager> purchaseManager, std::shared_ptr<ItemsDatabase> itemsDatabase,
                         std::shared_ptr<ICurrenciesService> currenciesService,
                         std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase,
                         std::shared_ptr<IAdditionalHangarsCountService> additionalHangarsCountService);

    void ResetProgress(int32_t lowerUnitLevel) override;

private:
    std::shared_ptr<Unit> FindUnitToKeep() const;

    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<IProfileManager> _profileManager;
    std::shared_ptr<HangarsManager> _hangarsManager;
    std::shared_ptr<IncomeManager> _incomeManager;
    std::shared_ptr<PurchaseManager> _purchaseManager;
    std::shared_ptr<ItemsDatabase> _itemsDatabase;
    std::shared_ptr<ICurrenciesService> _currenciesService;
    std::shared_ptr<IGameSettingsDatabase> _gameSettingsDatabase;
    std::shared_ptr<IAdditionalHangarsCountService> _additionalHangarsCountService;
};

}  // namespace tindrel
