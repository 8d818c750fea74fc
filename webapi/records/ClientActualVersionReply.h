#pragma once

#include <cstdint>

#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct ClientActualVersionReply : WebReply {
    std::int32_t Version = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Version", &ClientActualVersionReply::Version));
    }
};

}  // namespace tindrel
