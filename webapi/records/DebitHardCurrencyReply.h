#pragma once

#include <cstdint>

#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
// No request answers with it; kept for the backend's vocabulary.
struct DebitHardCurrencyReply : WebReply {
    std::int32_t Balance = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Balance", &DebitHardCurrencyReply::Balance));
    }
};

}  // namespace tindrel
