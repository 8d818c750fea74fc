#include "local-backend/service/OfferRequests.h"

#include <string>

#include "webapi/records/GetOffersAndBonusesReply.h"
#include "webapi/requests/RefuseOffer.h"

namespace tindrel::localbackend {

using Code = ValtorApiErrorCode;

Outcome OfferRequests::RefuseOffer() {
    auto request = Read<tindrel::RefuseOffer>();
    if (request.Key.empty()) return Fail(Code::NoOfferKey);
    if (_content.OfferKeys.count(request.Key) == 0) return Fail(Code::OfferKeyNotExists);
    _db.Prepare("INSERT OR IGNORE INTO refused_offers (player_id, offer_key) VALUES (?1, ?2)")
        .Bind(1, Me().Id)
        .Bind(2, request.Key)
        .Run();
    return Fail(Code::Success);
}

Outcome OfferRequests::OffersAndBonuses() {
    GetOffersAndBonusesReply reply;
    for (const std::string& key : _content.OfferKeys) {
        Statement refused = _db.Prepare("SELECT 1 FROM refused_offers WHERE player_id = ?1 AND offer_key = ?2");
        refused.Bind(1, Me().Id).Bind(2, key);
        if (refused.Step()) continue;
        // A bought offer is the player's for good and is not sold again.
        const auto product = _content.OfferProducts.find(key);
        if (product != _content.OfferProducts.end()) {
            Statement bought = _db.Prepare("SELECT 1 FROM store_purchases WHERE player_id = ?1 AND product_id = ?2");
            bought.Bind(1, Me().Id).Bind(2, product->second);
            if (bought.Step()) continue;
        }
        reply.Offers.push_back(key);
    }
    // The membership status's two skills are not listed: the game grants them
    // from its own status table, and listing them here would grant them twice.
    return Ok(reply);
}

}  // namespace tindrel::localbackend
