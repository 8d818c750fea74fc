#pragma once

#include <memory>

#include "foundation/records/MembershipAmount.h"
#include "foundation/utils/IHolder.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "webapi/records/AvailableMembershipsReply.h"

namespace tindrel {

class IMembershipAmountService {
public:
    virtual ~IMembershipAmountService() = default;
};

// How many memberships of each kind the backend has available, for the shop's
// membership category: silver (ids 3 and 6), gold (4) and platinum (5), 0 until
// the backend says otherwise.
class MembershipAmountService final : public IMembershipAmountService,
                                      public di::IInitializable,
                                      public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, IHolder<MembershipAmount>>;

    MembershipAmountService(std::shared_ptr<di::SignalBus> signalBus,
                            std::shared_ptr<IHolder<MembershipAmount>> amountHolder);

    void Initialize() override;
    void Dispose() override;

private:
    void OnAvailableMembership(const AvailableMembershipsReply& reply);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IHolder<MembershipAmount>> _amountHolder;
    rx::Disposable _subscription;
};

}  // namespace tindrel
