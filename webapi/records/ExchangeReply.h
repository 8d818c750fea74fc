#pragma once

#include <vector>

#include "webapi/records/Exchange.h"
#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct ExchangeReply : WebReply {
    std::vector<Exchange> Exchanges;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Exchanges", &ExchangeReply::Exchanges));
    }
};

}  // namespace tindrel
