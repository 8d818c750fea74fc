/*
 * Declares the loading step that brings the location stats into their holder; the request handling
 * comes from BackendRequestProcess, and this class adds what to send and where the reply goes.
 */
#pragma once

#include <memory>

#include "foundation/interfaces/IValtorApiManager.h"
#include "startup/loading/BackendRequestProcess.h"
#include "startup/loading/LocationStatsHolder.h"

namespace tindrel {

// Asks the backend for the player's location level and available chests.
class LoadingLocationSettingsProcess final : public BackendRequestProcess {
public:
    LoadingLocationSettingsProcess(std::shared_ptr<di::SignalBus> signalBus,
                                   std::shared_ptr<LocationStatsHolder> locationHolder,
                                   std::shared_ptr<IValtorApiManager> valtorApiManager,
                                   std::shared_ptr<rx::Scheduler> scheduler);

protected:
    // Only starts the request; the step finishes later, from the reply's handler.
    void Send() override;

private:
    std::shared_ptr<LocationStatsHolder> _locationHolder;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
};

}  // namespace tindrel
