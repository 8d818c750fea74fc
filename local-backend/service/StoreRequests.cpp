/*
 * Turns a store transaction into credits for the signed-in player. Purchase validates the request,
 * looks the transaction up among the recorded ones, and only for a new one inserts the record and
 * pays out what the catalogue lists. The record is what makes a repeat recognisable, so it and the
 * credits must be kept or dropped together.
 */
#include "local-backend/service/StoreRequests.h"

#include <string>

namespace tindrel::localbackend {

using Code = ValtorApiErrorCode;

namespace {

// A missing key and a value that is not a string both read as empty, which Purchase refuses with a
// code of its own.
std::string Text(const json::Json& document, const char* key) {
    auto found = document.find(key);
    return found != document.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Store transaction ids are printable ASCII without spaces.
bool IsTransactionId(const std::string& id) {
    if (id.empty() || id.size() > MaxTransactionIdLength) return false;
    for (char c : id) {
        // Bytes above 127 fail too, whether char is signed or not: they are either negative or
        // greater than '~'.
        if (c <= ' ' || c > '~') return false;
    }
    return true;
}

}  // namespace

Outcome StoreRequests::Purchase() {
    const std::string productId = Text(_document, "ProductId");
    const std::string transactionId = Text(_document, "TransactionId");
    if (productId.empty()) return Fail(Code::NoProductId);
    const auto product = _content.StoreProducts.find(productId);
    if (product == _content.StoreProducts.end()) return Fail(Code::NoHandlerInApp);
    if (!IsTransactionId(transactionId)) return Fail(Code::OrderIdParseError);

    Statement known = _db.Prepare("SELECT id, player_id, product_id FROM store_purchases WHERE transaction_id = ?1");
    known.Bind(1, transactionId);
    if (known.Step()) {
        // The same transaction again: its purchase, never a second credit.
        if (known.Int(1) != Me().Id || known.Text(2) != productId) return Fail(Code::NotAllowed);
        json::Json fields = json::Json::object();
        fields["PurchaseId"] = std::to_string(known.Int(0));
        return {Code::Success, std::move(fields)};
    }
    _db.Prepare(
           "INSERT INTO store_purchases (transaction_id, player_id, product_id, reward, created_at) "
           "VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, transactionId)
        .Bind(2, Me().Id)
        .Bind(3, productId)
        .Bind(4, product->second.Hard)
        .Bind(5, _now)
        .Run();
    // Read before the lootbox inserts below, which could replace the last insert id.
    const std::int64_t purchaseId = _db.LastInsertId();
    const StoreProduct& sold = product->second;
    if (sold.Hard > 0) CreditHard(sold.Hard);
    if (sold.Science > 0) CreditScience(sold.Science);
    if (sold.Membership > 0) {
        _db.Prepare("UPDATE players SET membership = ?1 WHERE id = ?2").Bind(1, sold.Membership).Bind(2, Me().Id).Run();
        Me().Membership = sold.Membership;
    }
    for (const auto& [lootboxId, amount] : sold.Lootboxes) {
        // Adds to owned and leaves stock alone, so boxes from the store do not use up the daily
        // stock.
        _db.Prepare(
               "INSERT INTO lootboxes (player_id, lootbox_id, owned) VALUES (?1, ?2, ?3) "
               "ON CONFLICT (player_id, lootbox_id) DO UPDATE SET owned = owned + excluded.owned")
            .Bind(1, Me().Id)
            .Bind(2, std::int64_t{lootboxId})
            .Bind(3, amount)
            .Run();
    }
    json::Json fields = json::Json::object();
    fields["PurchaseId"] = std::to_string(purchaseId);
    return {Code::Success, std::move(fields)};
}

}  // namespace tindrel::localbackend
