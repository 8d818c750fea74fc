#pragma once

#include <memory>
#include <string>

#include "foundation/offers/OfferReactiveCollectionItemVo.h"
#include "foundation/records/StoreProductMetadata.h"
#include "platform/rx/ReactiveCollection.h"

namespace tindrel {

// The offers the backend lists for the player, in its order, with their live
// state; buying and refusing them.
class IOfferService {
public:
    using Entry = std::shared_ptr<OfferReactiveCollectionItemVo>;

    virtual ~IOfferService() = default;
    virtual rx::ReactiveCollection<Entry>& OfferCollection() = 0;
    virtual void BuyProduct(const std::string& productKey) = 0;
    virtual void RefuseOffer(const std::string& key) = 0;
    // The first entry of that offer key, or null.
    virtual Entry GetAvailableOffer(const std::string& key) const = 0;
    virtual StoreProductMetadata GetOfferMetadata(const std::string& offerKey) = 0;
};

}  // namespace tindrel
