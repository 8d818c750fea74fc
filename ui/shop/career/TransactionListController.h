#pragma once

#include <cstdint>
#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/shop/CareerViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

struct SignalReferralsList;

// The backend's referral list on two tabs: the transactions credited for
// referrals and the referred players, each with the application they came from.
class TransactionListController final : public UiController<TransactionListView>,
                                        public di::IInitializable,
                                        public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<TransactionListView, di::SignalBus>;

    TransactionListController(std::shared_ptr<TransactionListView> view, std::shared_ptr<di::SignalBus> signalBus);

    int Order() const override { return 4; }
    void Initialize() override;
    void Dispose() override { _disposable.Dispose(); }

    void SetLists(const SignalReferralsList& signal);
    // False for an application id the game does not know.
    static bool SetAppImage(ReferralsListItemView& view, int32_t appId);

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
