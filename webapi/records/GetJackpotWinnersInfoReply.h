#pragma once

#include <vector>

#include "webapi/records/WebReply.h"
#include "webapi/records/Winner.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct GetJackpotWinnersInfoReply : WebReply {
    std::vector<Winner> Winners;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Winners", &GetJackpotWinnersInfoReply::Winners));
    }
};

}  // namespace tindrel
