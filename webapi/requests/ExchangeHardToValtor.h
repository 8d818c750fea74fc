#pragma once

#include <cstdint>

#include "webapi/requests/Int32Amount.h"
#include "webapi/requests/UserToken.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Moves hard currency to the player's balance at the platform.
struct ExchangeHardToValtor : UserToken {
    std::int32_t Hard = 0;

    // From a wider amount; refuses one that does not fit the 32-bit field.
    static ExchangeHardToValtor FromAmount(std::int64_t amount) {
        ExchangeHardToValtor request;
        request.Hard = ToInt32Amount(amount, "hard");
        return request;
    }

    static constexpr auto JsonFields() {
        return json::Fields(json::Base<UserToken>(), json::Field("Hard", &ExchangeHardToValtor::Hard));
    }
};

}  // namespace tindrel
