#pragma once

#include <cstdint>

#include "webapi/requests/Int32Amount.h"
#include "webapi/requests/UserToken.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Moves Valtor from the platform's site into the game.
struct DepositFromSiteToGame : UserToken {
    std::int32_t Amount = 0;

    // From a wider amount; refuses one that does not fit the 32-bit field.
    static DepositFromSiteToGame FromAmount(std::int64_t amount) {
        DepositFromSiteToGame request;
        request.Amount = ToInt32Amount(amount, "amount");
        return request;
    }

    static constexpr auto JsonFields() {
        return json::Fields(json::Base<UserToken>(), json::Field("Amount", &DepositFromSiteToGame::Amount));
    }
};

}  // namespace tindrel
