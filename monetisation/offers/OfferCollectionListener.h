#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/interfaces/IOfferService.h"
#include "foundation/offers/EOfferAppearanceCondition.h"
#include "monetisation/offers/IOfferCollectionListener.h"
#include "monetisation/offers/conditions/IOfferConditionStrategy.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

class IDataService;
class IDependentOfferService;
class IOfferDisplayService;
class ITimeProvider;

// Activates listed offers when their appearance conditions hold, gives a
// temporary offer its lifetime from its first activation (kept across restarts),
// and refuses it when that runs out.
class OfferCollectionListener final : public IOfferCollectionListener,
                                      public di::IInitializable,
                                      public di::IDisposeHook {
public:
    using Interfaces = di::Types<IOfferCollectionListener>;
    using Deps = di::Inject<di::SignalBus, IOfferService, IOfferDisplayService, IDependentOfferService,
                            di::All<IOfferConditionStrategy>, IDataService, ITimeProvider>;

    // Two strategies of one kind are refused (core::ArgumentException).
    OfferCollectionListener(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IOfferService> offerService,
                            std::shared_ptr<IOfferDisplayService> displayService,
                            std::shared_ptr<IDependentOfferService> dependentOffers,
                            std::vector<std::shared_ptr<IOfferConditionStrategy>> strategies,
                            std::shared_ptr<IDataService> dataService, std::shared_ptr<ITimeProvider> timeProvider);

    void Initialize() override;
    void Dispose() override;

    // Every condition of the offer holds; a kind without a strategy throws.
    bool IsSatisfied(const OfferSettingsVo& offer) const;
    // Re-checks the inactive offers; the condition strategies call it.
    void CheckOfferConditions();

private:
    using Entry = IOfferService::Entry;

    void OnOffersInitialized();
    void OnAdded(const Entry& entry);
    void OnRemoved(const Entry& entry);
    // Conditions that cannot be read hide that offer alone, logged.
    bool IsSatisfiedLogged(const OfferSettingsVo& offer) const;
    bool CheckOfferTimer(const Entry& entry);
    void RefuseOnExpiry(const std::string& key);
    void WatchTimeLeft(const Entry& entry);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IOfferService> _offerService;
    std::shared_ptr<IOfferDisplayService> _displayService;
    std::shared_ptr<IDependentOfferService> _dependentOffers;
    std::shared_ptr<IDataService> _dataService;
    std::shared_ptr<ITimeProvider> _timeProvider;
    std::vector<std::shared_ptr<IOfferConditionStrategy>> _strategyList;
    std::map<EOfferAppearanceCondition, IOfferConditionStrategy*> _strategies;
    std::map<std::string, rx::Disposable> _timeLeftSubscriptions;
    rx::Disposable _initializedSubscription;
    rx::CompositeDisposable _collectionObservers;
};

}  // namespace tindrel
