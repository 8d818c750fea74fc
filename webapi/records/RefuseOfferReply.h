#pragma once

#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct RefuseOfferReply : WebReply {
    static constexpr auto JsonFields() {
        return json::Fields();
    }
};

}  // namespace tindrel
