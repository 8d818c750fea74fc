#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/offers/IDependentOfferHandler.h"
#include "monetisation/offers/IDependentOfferService.h"
#include "platform/di/Inject.h"

namespace tindrel {

class IDependentOffersDatabase;
class IOfferService;

// Hands dependent offers to the handler of their game object, holding each back
// while the offer it depends on is still listed.
class DependentOfferService final : public IDependentOfferService {
public:
    using Interfaces = di::Types<IDependentOfferService>;
    using Deps = di::Inject<IDependentOffersDatabase, IOfferService, di::All<IDependentOfferHandler>>;

    DependentOfferService(std::shared_ptr<IDependentOffersDatabase> database, std::shared_ptr<IOfferService> offers,
                          std::vector<std::shared_ptr<IDependentOfferHandler>> handlers);

    void DisplayOffer(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft) override;
    void RemoveOffer(const OfferSettingsVo& offer) override;
    void ShowDependentOf(const std::string& removedOfferKey) override;

private:
    // The first handler of the type; null, logged, when none is bound.
    IDependentOfferHandler* HandlerOf(EDependentOfferType type) const;

    std::shared_ptr<IDependentOffersDatabase> _database;
    std::shared_ptr<IOfferService> _offers;
    std::vector<std::shared_ptr<IDependentOfferHandler>> _handlers;
};

}  // namespace tindrel
