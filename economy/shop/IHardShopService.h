#pragma once

#include <cstdint>
#include <functional>

#include "webapi/records/WebApiEnums.h"
#include "foundation/currency/Currency.h"
#include "foundation/signals/HardPlace.h"

namespace tindrel {

// Purchases paid with the platform currency (Valtor). The player confirms first,
// the backend then carries out the purchase, and only its accepting reply debits
// the balance and tells the place that it was paid for (SignalDebitHardPlace).
class IHardShopService {
public:
    virtual ~IHardShopService() = default;

    // True when the confirmation was asked for. False when the balance is too low
    // (the not-enough-cash window is opened), when a purchase is already waiting,
    // and for a price in any currency but Hard, which this never charges.
    // onConfirmed (may be empty) runs when the player confirms this very pop-up and
    // its purchase becomes the one in flight; a confirmation refused because another
    // purchase is waiting does not run it. Two pop-ups may be open at once, so a
    // caller keeps what it sells with the confirmation that pays for it.
    virtual bool BuyProduct(const HardPlace& place, const Currency& price, EProductType type,
                            std::function<void()> onConfirmed) = 0;
    bool BuyProduct(const HardPlace& place, const Currency& price, EProductType type) {
        return BuyProduct(place, price, type, nullptr);
    }
    // A plain local debit: false and nothing changed when the balance is below amount.
    virtual bool SubstractionHard(int64_t amount) = 0;
};

}  // namespace tindrel
