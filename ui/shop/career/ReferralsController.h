/*
 * Declares a screen controller whose state can also be read from outside. ClaimedRewards and
 * MyTaskCompletionState expose reactive values, while IsAuthorize gives the sign-in state.
 * Initialize sets up the subscriptions kept in _disposable, and Dispose ends them.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "ui/framework/shop/CareerViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

class IDataService;
class IValtorApiManager;
struct SignalAuthorize;

// The referral programme screen: the player's own task row, Invite (for a
// signed-in player) and the entry to the referral lists.
class ReferralsController final : public UiController<ReferralsView>,
                                  public di::IInitializable,
                                  public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<ReferralsView, di::SignalBus, IValtorApiManager, IDataService>;

    ReferralsController(std::shared_ptr<ReferralsView> view, std::shared_ptr<di::SignalBus> signalBus,
                        std::shared_ptr<IValtorApiManager> valtorApiManager,
                        std::shared_ptr<IDataService> dataService);

    int Order() const override { return 3; }
    void Initialize() override;
    void Dispose() override { _disposable.Dispose(); }

    void CreatedReferralTask();
    void OnAuthorized(const SignalAuthorize& signal);
    void OnInviteClick();

    // Returned through the read-only interface, by reference to a member: callers can read and
    // observe but not set it, and the reference is valid only while the controller lives.
    const rx::IReadOnlyReactiveProperty<int32_t>& ClaimedRewards() const { return _claimedRewards; }
    const rx::IReadOnlyReactiveProperty<bool>& MyTaskCompletionState() const { return _myTaskCompletionState; }
    // A plain value with no notification, so a caller that needs the current state asks again.
    bool IsAuthorize() const { return _isAuthorize; }

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<IDataService> _dataService;
    rx::CompositeDisposable _disposable;
    // Null until CreatedReferralTask has added the row, and still null if adding failed.
    std::shared_ptr<ReferralProgressLineItemView> _myTask;
    rx::ReactiveProperty<int32_t> _claimedRewards{0};
    rx::ReactiveProperty<bool> _myTaskCompletionState{false};
    bool _isAuthorize = false;
};

}  // namespace tindrel
