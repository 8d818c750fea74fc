/*
 * Declares the service that shows information on locations ahead of the player; it keeps no state
 * between calls and reads the level and the transition condition afresh each time.
 */
#pragma once

#include <memory>

#include "economy/locations/ICurrentLocationHolder.h"
#include "economy/locations/ILevelLocationsService.h"
#include "economy/locations/ILocationInfoService.h"
#include "foundation/content/economy/ILevelLocationsDatabase.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"

namespace tindrel {

class LocationInfoService final : public ILocationInfoService {
public:
    using Deps = di::Inject<di::SignalBus, ILevelLocationsDatabase, ICurrentLocationHolder, ILevelLocationsService>;

    LocationInfoService(std::shared_ptr<di::SignalBus> signalBus,
                        std::shared_ptr<ILevelLocationsDatabase> levelLocationsDatabase,
                        std::shared_ptr<ICurrentLocationHolder> currentLocationHolder,
                        std::shared_ptr<ILevelLocationsService> levelLocationsService);

    // Returns silently for a level at or below the current one. A higher level is looked up in the
    // database, so it should be the Id of a location there.
    void OpenLocationInfo(int32_t locationLevel) override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ILevelLocationsDatabase> _levelLocationsDatabase;
    std::shared_ptr<ICurrentLocationHolder> _currentLocationHolder;
    std::shared_ptr<ILevelLocationsService> _levelLocationsService;
};

}  // namespace tindrel
