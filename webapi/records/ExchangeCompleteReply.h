#pragma once

#include <string>

#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct ExchangeCompleteReply : WebReply {
    std::string Key;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Key", &ExchangeCompleteReply::Key));
    }
};

}  // namespace tindrel
