#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// The current daily window of limited ads: when it began (server ms, -1 when
// none has begun) and how many ads it has counted.
struct AdsLimitVo {
    int64_t LastData = -1;
    int32_t ShowsCount = 0;

    AdsLimitVo() = default;
    AdsLimitVo(int64_t lastData, int32_t showsCount) : LastData(lastData), ShowsCount(showsCount) {}

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("LastData", &AdsLimitVo::LastData),
                            json::Field("ShowsCount", &AdsLimitVo::ShowsCount));
    }
};

}  // namespace tindrel
