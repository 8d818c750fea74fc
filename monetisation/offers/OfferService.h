#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "foundation/interfaces/IOfferService.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

class IInAppDatabase;
class IOffersSettingsDatabase;
class IPaymentService;
class ITimeProvider;
class IValtorApiManager;
class RemoteProfile;
class WindowState;
struct SignalPurchaseOfferSuccess;
struct SignalRefuseOffer;

namespace rx {
class Scheduler;
}

// The live offer list: built from the backend's offer keys once the store is
// ready, counted down once a second, and shortened when an offer is bought or
// its refusal is confirmed. Initialized before the other game services, while
// the remote profile still holds the keys.
class OfferService final : public IOfferService, public di::IInitializable, public di::IDisposeHook {
public:
    static constexpr int ExecutionOrder = -101;

    using Interfaces = di::Types<IOfferService>;
    using Deps = di::Inject<di::SignalBus, IValtorApiManager, IPaymentService, IInAppDatabase,
                            IOffersSettingsDatabase, RemoteProfile, ITimeProvider, rx::Scheduler, WindowState>;

    OfferService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IValtorApiManager> valtorApiManager,
                 std::shared_ptr<IPaymentService> paymentService, std::shared_ptr<IInAppDatabase> inAppDatabase,
                 std::shared_ptr<IOffersSettingsDatabase> offersDatabase, std::shared_ptr<RemoteProfile> remoteProfile,
                 std::shared_ptr<ITimeProvider> timeProvider, std::shared_ptr<rx::Scheduler> scheduler,
                 std::shared_ptr<WindowState> windowState);

    rx::ReactiveCollection<Entry>& OfferCollection() override { return _offerCollection; }
    void BuyProduct(const std::string& productKey) override;
    void RefuseOffer(const std::string& key) override;
    Entry GetAvailableOffer(const std::string& key) const override;
    StoreProductMetadata GetOfferMetadata(const std::string& offerKey) override;

    void Initialize() override;
    void Dispose() override;

    // Refusals sent and not yet answered, oldest first.
    const std::deque<std::string>& PendingRefusals() const { return _pendingRefusals; }

private:
    void OnPaymentInitialized();
    void Tick();
    void OnRefuseOffer(const SignalRefuseOffer& signal);
    void OnPurchaseOfferSuccess(const SignalPurchaseOfferSuccess& signal);
    // Removes the first entry of the key; false when there is none.
    bool RemoveOffer(const std::string& key);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<IPaymentService> _paymentService;
    std::shared_ptr<IInAppDatabase> _inAppDatabase;
    std::shared_ptr<IOffersSettingsDatabase> _offersDatabase;
    std::shared_ptr<RemoteProfile> _remoteProfile;
    std::shared_ptr<ITimeProvider> _timeProvider;
    std::shared_ptr<rx::Scheduler> _scheduler;
    std::shared_ptr<WindowState> _windowState;

    rx::ReactiveCollection<Entry> _offerCollection;
    // The list a tick walks, kept so that a frame allocates nothing: a
    // countdown reaching 0 may change the collection under the walk.
    std::vector<Entry> _ticking;
    // Replies come back in the order the refusals were sent, each answering the
    // oldest one still waiting, so every refusal is kept until its reply.
    std::deque<std::string> _pendingRefusals;
    std::vector<std::string> _availableOffers;
    rx::Disposable _paymentSubscription;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
