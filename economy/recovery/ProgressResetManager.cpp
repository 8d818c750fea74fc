/*
 * Empties the board in a fixed order and rebuilds it around one kept unit. The unit and its slot
 * are looked up while the board is still full; then boxes, working units, slots, units and
 * purchases are cleared, the soft currency is set, and the kept unit is added and placed again.
 * The surplus removal of the hangar count service stays suspended from the slot loop to the end of
 * ResetProgress.
 */
#include "economy/recovery/ProgressResetManager.h"

#include <exception>
#include <utility>

#include "economy/board/HangarsManager.h"
#include "economy/shop/PurchaseManager.h"
#include "economy/track/IncomeManager.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/items/Unit.h"
#include "platform/core/Log.h"

namespace tindrel {

namespace {
constexpr std::string_view kTag = "ProgressResetManager";
}

ProgressResetManager::ProgressResetManager(std::shared_ptr<PlayerProfile> profile,
                                           std::shared_ptr<IProfileManager> profileManager,
                                           std::shared_ptr<HangarsManager> hangarsManager,
                                           std::shared_ptr<IncomeManager> incomeManager,
                                           std::shared_ptr<PurchaseManager> purchaseManager,
                                           std::shared_ptr<ItemsDatabase> itemsDatabase,
                                           std::shared_ptr<ICurrenciesService> currenciesService,
                                           std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase,
                                           std::shared_ptr<IAdditionalHangarsCountService> additionalHangarsCountService)
    : _profile(std::move(profile)),
      _profileManager(std::move(profileManager)),
      _hangarsManager(std::move(hangarsManager)),
      _incomeManager(std::move(incomeManager)),
      _purchaseManager(std::move(purchaseManager)),
      _itemsDatabase(std::move(itemsDatabase)),
      _currenciesService(std::move(currenciesService)),
      _gameSettingsDatabase(std::move(gameSettingsDatabase)),
      _additionalHangarsCountService(std::move(additionalHangarsCountService)) {}

// Returns the first unit at MaxUnitLevel, or else the highest found. With MaxUnitLevel 9 and units
// of levels 3, 7 and 7, nothing matches, and the first 7 is kept because a later equal level does
// not replace it. With no units the result is null.
std::shared_ptr<Unit> ProgressResetManager::FindUnitToKeep() const {
    std::shared_ptr<Unit> highest;
    for (const auto& unit : _profile->Units) {
        if (unit->Model->Level == _profile->MaxUnitLevel) return unit;
        if (!highest || unit->Model->Level > highest->Model->Level) highest = unit;
    }
    if (highest) {
        core::Log::Warning(kTag, "Not found maxCatLevel " + std::to_string(_profile->MaxUnitLevel) +
                                     "; the highest unit on the board is kept");
    } else {
        core::Log::Warning(kTag, "There is no unit on the board to keep");
    }
    return highest;
}

void ProgressResetManager::ResetProgress(int32_t lowerUnitLevel) {
    PlayerProfile& profile = *_profile;
    // This shared pointer keeps the unit alive while the profile's units are cleared.
    const std::shared_ptr<Unit> keep = FindUnitToKeep();
    // Read before SetFree empties the slots. The -1 never reaches Occupy, which runs only when
    // there is a unit to keep.
    const int32_t slot = keep ? _hangarsManager->GetIndex(profile, *keep) : -1;

    _profileManager->ClearBoxes(profile);
    while (profile.WorkingUnits.Count() > 0) _incomeManager->Remove(profile, *profile.WorkingUnits[0]->Unit);
    // Freeing every slot by index must not shrink the board under the loop.
    struct SuspendedSurplusRemoval {
        IAdditionalHangarsCountService& Service;
        explicit SuspendedSurplusRemoval(IAdditionalHangarsCountService& service) : Service(service) {
            Service.SetSuspended(true);
        }
        ~SuspendedSurplusRemoval() {
            // A destructor is noexcept by default, so an exception leaving it would end the
            // program; it is logged instead.
            try {
                Service.SetSuspended(false);
            } catch (const std::exception& error) {
                core::Log::Error(kTag, error.what());
            }
        }
        SuspendedSurplusRemoval(const SuspendedSurplusRemoval&) = delete;
        SuspendedSurplusRemoval& operator=(const SuspendedSurplusRemoval&) = delete;
    } suspended(*_additionalHangarsCountService);
    for (int32_t index = 0; index < static_cast<int32_t>(profile.Hangars.size()); ++index) {
        _hangarsManager->SetFree(profile, index);
    }
    _profileManager->ClearUnits(profile);
    _profileManager->ClearBuyedItems(profile);

    // Computed once the purchases are cleared. A price of 100 with a multiplier of 5 sets the
    // balance to 500; lowerUnitLevel must be a level that has an item.
    const Currency price =
        _purchaseManager->CalculatePrice(profile, *_itemsDatabase->GetByLevel(lowerUnitLevel), ECurrencyType::Soft);
    _currenciesService->SetCurrency(
        ECurrencyType::Soft, price.Value * _gameSettingsDatabase->GameSetting().CoinsMultiplierOnProgressReset);

    if (keep) {
        // The track was emptied above, so the unit returns as idle.
        keep->IsWorking = false;
        _profileManager->AddItem(profile, keep);
        _hangarsManager->Occupy(profile, slot, keep, HangarItemAddType::Add);
    }
}

}  // namespace tindrel
