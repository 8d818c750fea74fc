/*
 * Moves the player from one location to the next: it tests whether the next one can be entered,
 * queues the confirmation window and applies the confirmed move. The level lives in
 * _currentLocationHolder and the helpers read it back from there, so it must be set before
 * SetMultiplier and SendLocationSetting run. Initialize takes over the backend's level, publishes
 * the location and subscribes; from then on merges and window openings drive the offer.
 * ConfirmLevelUpLocation raises the level and runs the same two helpers, with the progress reset
 * between them.
 */
#include "economy/locations/LevelLocationsService.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/interfaces/WindowTypes.h"
#include "foundation/signals/SignalLocationSettings.h"
#include "foundation/signals/SignalMergeUnit.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Log.h"

namespace tindrel {

namespace {
constexpr std::string_view kTag = "LevelLocationsService";
}

LevelLocationsService::LevelLocationsService(
    std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<PlayerProfile> profile,
    std::shared_ptr<IPopUpQueueService> popUpQueueService, std::shared_ptr<IProgressResetManager> progressResetManager,
    std::shared_ptr<IProfileManager> profileManager, std::shared_ptr<ILevelLocationsDatabase> levelLocationsDatabase,
    std::shared_ptr<ILevelLocationParametersService> levelLocationParametersService,
    std::shared_ptr<ILevelLocationSettingsDatabase> levelLocationSettingsDatabase,
    std::shared_ptr<ICurrentLocationHolder> currentLocationHolder,
    std::shared_ptr<ILocationStatsHolder> locationStatsHolder,
    std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase, std::shared_ptr<IResourcesLoader> resourcesLoader)
    : _signalBus(std::move(signalBus)),
      _profile(std::move(profile)),
      _popUpQueueService(std::move(popUpQueueService)),
      _progressResetManager(std::move(progressResetManager)),
      _profileManager(std::move(profileManager)),
      _levelLocationsDatabase(std::move(levelLocationsDatabase)),
      _levelLocationParametersService(std::move(levelLocationParametersService)),
      _levelLocationSettingsDatabase(std::move(levelLocationSettingsDatabase)),
      _currentLocationHolder(std::move(currentLocationHolder)),
      _locationStatsHolder(std::move(locationStatsHolder)),
      _gameSettingsDatabase(std::move(gameSettingsDatabase)),
      _resourcesLoader(std::move(resourcesLoader)) {}

bool LevelLocationsService::IsCanTransition() {
    const int32_t level = _currentLocationHolder->Level().Value();
    // The last location has no successor, so the lookup of level + 1 below is reached only from a
    // level under the last Id.
    if (level >= _levelLocationsDatabase->GetLastLocation().Id) return false;
    // The bound is inclusive: with a condition of 10 on the next location, a best unit of level 10
    // is enough and 9 is not.
    return _profileManager->GetMaxHangarUnitLevel(*_profile) >=
           _levelLocationsDatabase->GetLocationById(level + 1).Condition;
}

int32_t LevelLocationsService::GetLowerUnitLevel() {
    const LocationVo& location = _levelLocationsDatabase->GetLocationById(_currentLocationHolder->Level().Value());
    // A condition of 10 less a setting of 4 gives 6. A condition of 5 gives 1, and zero or
    // negative differences are raised to 1 as well.
    const int32_t lower = location.Condition - _gameSettingsDatabase->GameSetting().LowerCatLevelIfHide;
    return lower < 2 ? 1 : lower;
}

void LevelLocationsService::Initialize() {
    const auto count = static_cast<int32_t>(_levelLocationsDatabase->GetLocations().size());
    // A backend level beyond the table is held at the table's size: level 15 with 12 locations
    // becomes 12. This relies on location Ids running from 1 without gaps.
    _currentLocationHolder->SetLevel(std::min(_locationStatsHolder->Level(), count));
    SetMultiplier();
    SendLocationSetting();
    _disposable.Add(SubscribeTotal<SignalMergeUnit>(*_signalBus, kTag, [this] {
        if (IsCanTransition()) OfferTransition();
    }));
    _disposable.Add(SubscribeTotal<SignalWindowOpen>(
        *_signalBus, kTag, [this](const SignalWindowOpen& s) { OnWindowOpen(s.WindowType); }));
    // Covers a condition that is already met at start, without waiting for a merge. It follows the
    // subscriptions, so the opening of the queued window is heard.
    if (IsCanTransition()) OfferTransition();
}

// Both handlers capture this, so their subscriptions must end before the object does.
void LevelLocationsService::Dispose() { _disposable.Dispose(); }

void LevelLocationsService::OfferTransition() {
    if (_isOfferQueued) return;
    // Set before the call, so that a window opened from within AddPopUp finds the flag set and
    // clears it.
    _isOfferQueued = true;
    _popUpQueueService->AddPopUp(std::string(WindowTypes::LevelLocationConfirmWindow));
}

// The board may have changed while the offer waited in the queue.
void LevelLocationsService::OnWindowOpen(const std::string& windowType) {
    if (windowType != WindowTypes::LevelLocationConfirmWindow) return;
    _isOfferQueued = false;
    if (!IsCanTransition()) _signalBus->Fire(SignalWindowBack{});
}

void LevelLocationsService::ConfirmLevelUpLocation() {
    _signalBus->Fire(SignalWindowOpen(std::string(WindowTypes::LevelLocationsWindow)));
    // Each call raises the level by one, so it must run once per acknowledged move.
    _currentLocationHolder->SetLevel(_currentLocationHolder->Level().Value() + 1);
    SetMultiplier();
    // The backend has already moved the player on: a reset that fails leaves the
    // board as it is and the move still completes.
    try {
        // The level is already the new one here, so the lower bound comes from the condition of
        // the location just entered.
        _progressResetManager->ResetProgress(GetLowerUnitLevel());
    } catch (const std::exception& error) {
        core::Log::Error(kTag, std::string("The progress reset failed: ") + error.what());
    }
    SendLocationSetting();
}

void LevelLocationsService::SetMultiplier() {
    const LocationVo& location = _levelLocationsDatabase->GetLocationById(_currentLocationHolder->Level().Value());
    // The holder and the parameter service are fed from the same record, so the two agree on the
    // location.
    _currentLocationHolder->SetMultiplier(location.Multiply);
    _levelLocationParametersService->SetLevelLocations(location);
}

void LevelLocationsService::SendLocationSetting() {
    const LocationSettingVo& setting =
        _levelLocationSettingsDatabase->GetLocationSettingById(_currentLocationHolder->Level().Value());
    _signalBus->Fire(SignalLocationSettings(setting, _resourcesLoader->LoadLocationStyle(setting.StyleResourcePath)));
    // Comes after the signal, so that a listener which swaps styles in its handler has let go of
    // the old assets by now.
    _resourcesLoader->UnloadUnusedAssets();
}

}  // namespace tindrel
