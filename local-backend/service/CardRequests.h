/*
 * Answers one card, lootbox or jackpot request on a copy of the handler it is given, so any
 * authentication must precede the construction.
 */
#pragma once

#include "local-backend/service/RequestHandler.h"

namespace tindrel::localbackend {

// Cards, lootboxes and the jackpot.
class CardRequests : public RequestHandler {
public:
    explicit CardRequests(const RequestHandler& request) : RequestHandler(request) {}

    Outcome Cards();
    Outcome UpgradeCard();
    Outcome LootboxesInfo();
    Outcome OpenLootbox();
    Outcome LootboxUpdateAt();
    Outcome JackpotPool();
    Outcome JackpotWinners();
};

}  // namespace tindrel::localbackend
