#pragma once

#include <memory>

#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/profile/RemoteProfile.h"
#include "startup/loading/BackendRequestProcess.h"

namespace tindrel {

// Asks the backend for the available offers and the active bonuses and puts
// them into the remote profile.
class LoadingOffersAndActiveBonusesProcess final : public BackendRequestProcess {
public:
    LoadingOffersAndActiveBonusesProcess(std::shared_ptr<di::SignalBus> signalBus,
                                         std::shared_ptr<RemoteProfile> remoteProfile,
                                         std::shared_ptr<IValtorApiManager> valtorApiManager,
                                         std::shared_ptr<rx::Scheduler> scheduler);

protected:
    void Send() override;

private:
    std::shared_ptr<RemoteProfile> _remoteProfile;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
};

}  // namespace tindrel
