#pragma once

#include <utility>

#include "foundation/config/LocationVo.h"

namespace tindrel {

struct SignalLocationInfoRequest {
    tindrel::LocationVo LocationInfo;
    bool IsLocationOpen = false;

    SignalLocationInfoRequest() = default;
    SignalLocationInfoRequest(tindrel::LocationVo locationInfo, bool isLocationOpen)
        : LocationInfo(std::move(locationInfo)), IsLocationOpen(isLocationOpen) {}
};

}  // namespace tindrel
