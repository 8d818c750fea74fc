#pragma once

#include <cstdint>

#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
// WinDate is in server seconds.
struct GetJackpotPoolReply : WebReply {
    std::int64_t Pool = 0;
    std::int64_t WinDate = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Pool", &GetJackpotPoolReply::Pool),
                            json::Field("WinDate", &GetJackpotPoolReply::WinDate));
    }
};

}  // namespace tindrel
