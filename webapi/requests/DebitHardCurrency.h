#pragma once

#include <cstdint>

#include "webapi/requests/UserToken.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Debits hard currency; no request of the client sends it.
struct DebitHardCurrency : UserToken {
    std::int32_t Hard = 0;
    std::int32_t Type = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Base<UserToken>(),
                            json::Field("Hard", &DebitHardCurrency::Hard),
                            json::Field("Type", &DebitHardCurrency::Type));
    }
};

}  // namespace tindrel
