#pragma once

#include <memory>

#include "foundation/interfaces/IValtorApiManager.h"
#include "startup/loading/BackendRequestProcess.h"

namespace tindrel {

// Makes the load wait for the membership amounts, which the membership-amount
// service stores from the same reply.
class LoadingMembershipAmountProcess final : public BackendRequestProcess {
public:
    LoadingMembershipAmountProcess(std::shared_ptr<di::SignalBus> signalBus,
                                   std::shared_ptr<IValtorApiManager> valtorApiManager,
                                   std::shared_ptr<rx::Scheduler> scheduler);

protected:
    void Send() override;

private:
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
};

}  // namespace tindrel
