#pragma once

#include "local-backend/service/RequestHandler.h"

namespace tindrel::localbackend {

// Offers the player refused and the bonuses of the player's status.
class OfferRequests : public RequestHandler {
public:
    explicit OfferRequests(const RequestHandler& request) : RequestHandler(request) {}

    Outcome RefuseOffer();
    Outcome OffersAndBonuses();
};

}  // namespace tindrel::localbackend
