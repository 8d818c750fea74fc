#pragma once

namespace tindrel {

// Marks the service that activates and expires the listed offers.
class IOfferCollectionListener {
public:
    virtual ~IOfferCollectionListener() = default;
};

}  // namespace tindrel
