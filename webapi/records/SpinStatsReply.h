#pragma once

#include <cstdint>

#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct SpinStatsReply : WebReply {
    std::int32_t AdSpinsAmount = 0;
    std::int64_t LastSpinDate = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("AdSpinsAmount", &SpinStatsReply::AdSpinsAmount),
                            json::Field("LastSpinDate", &SpinStatsReply::LastSpinDate));
    }
};

}  // namespace tindrel
