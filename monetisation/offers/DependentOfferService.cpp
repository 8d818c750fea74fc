/*
 * Routes offers to the handler of their dependent type. An offer's database row names the offer it
 * depends on; DisplayOffer adds the offer only while that one is not listed, and ShowDependentOf
 * adds it later, when that one leaves. Held-back offers are not remembered, so both ask the offer
 * service afresh.
 */
#include "monetisation/offers/DependentOfferService.h"

#include <utility>

#include "foundation/content/offers/IDependentOffersDatabase.h"
#include "foundation/interfaces/IOfferService.h"
#include "platform/core/Log.h"

namespace tindrel {

DependentOfferService::DependentOfferService(std::shared_ptr<IDependentOffersDatabase> database,
                                             std::shared_ptr<IOfferService> offers,
                                             std::vector<std::shared_ptr<IDependentOfferHandler>> handlers)
    : _database(std::move(database)), _offers(std::move(offers)), _handlers(std::move(handlers)) {}

void DependentOfferService::DisplayOffer(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft) {
    const DependentOffersVo& row = _database->GetByKey(offer.Key);
    // Being listed is enough to hold the offer back, active or not.
    if (_offers->GetAvailableOffer(row.DependsOn)) return;
    if (IDependentOfferHandler* handler = HandlerOf(row.DependentOfferType)) {
        handler->AddOfferItem(offer, std::move(timeLeft));
    }
}

// Ignores the dependency, so a handler can be asked to remove an offer that DisplayOffer held
// back.
void DependentOfferService::RemoveOffer(const OfferSettingsVo& offer) {
    const DependentOffersVo& row = _database->GetByKey(offer.Key);
    if (IDependentOfferHandler* handler = HandlerOf(row.DependentOfferType)) handler->RemoveOfferItem(offer);
}

void DependentOfferService::ShowDependentOf(const std::string& removedOfferKey) {
    const DependentOffersVo* row = _database->GetDependency(removedOfferKey);
    if (!row) return;
    const auto waiting = _offers->GetAvailableOffer(row->OfferKey);
    // The waiting offer may be unlisted or not yet active; either way nothing is shown.
    if (!waiting || !waiting->IsActive) return;
    if (IDependentOfferHandler* handler = HandlerOf(row->DependentOfferType)) {
        handler->AddOfferItem(waiting->Offer, waiting->TimeLeftStream());
    }
}

// The pointer is borrowed: _handlers keeps the object alive.
IDependentOfferHandler* DependentOfferService::HandlerOf(EDependentOfferType type) const {
    for (const auto& handler : _handlers) {
        if (handler->Type() == type) return handler.get();
    }
    core::Log::Warning("DependentOfferService",
                       "No handler of dependent offer type " + std::to_string(static_cast<int>(type)));
    return nullptr;
}

}  // namespace tindrel
