/*
 * Answers a request for details of a later location by firing two signals: one carries the
 * location's data, the next opens the window.
 */
#include "economy/locations/LocationInfoService.h"

#include <string>
#include <utility>

#include "foundation/interfaces/WindowTypes.h"
#include "foundation/signals/SignalLocationInfoRequest.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

LocationInfoService::LocationInfoService(std::shared_ptr<di::SignalBus> signalBus,
                                         std::shared_ptr<ILevelLocationsDatabase> levelLocationsDatabase,
                                         std::shared_ptr<ICurrentLocationHolder> currentLocationHolder,
                                         std::shared_ptr<ILevelLocationsService> levelLocationsService)
    : _signalBus(std::move(signalBus)),
      _levelLocationsDatabase(std::move(levelLocationsDatabase)),
      _currentLocationHolder(std::move(currentLocationHolder)),
      _levelLocationsService(std::move(levelLocationsService)) {}

void LocationInfoService::OpenLocationInfo(int32_t locationLevel) {
    const int32_t current = _currentLocationHolder->Level().Value();
    if (locationLevel <= current) return;
    // Only the very next location can be open: at level 3 with the condition met, 4 is open, while
    // 5 is shown as closed whatever the units.
    const bool isOpen = locationLevel == current + 1 && _levelLocationsService->IsCanTransition();
    // The data goes out ahead of the window signal, so a listener can have it in hand when the
    // window opens.
    _signalBus->Fire(SignalLocationInfoRequest(_levelLocationsDatabase->GetLocationById(locationLevel), isOpen));
    _signalBus->Fire(SignalWindowOpen(std::string(WindowTypes::LocationInfoWindow)));
}

}  // namespace tindrel
