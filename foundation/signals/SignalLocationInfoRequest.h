#pragma once

#include <utility>

#include "foundation/records/LocationVo.h"

namespace tindrel {

// Show that location's info: fired by LocationInfoService before it opens the location info window.
struct SignalLocationInfoRequest {
    tindrel::LocationVo LocationInfo;
    bool IsLocationOpen = false;

    SignalLocationInfoRequest() = default;
    SignalLocationInfoRequest(tindrel::LocationVo locationInfo, bool isLocationOpen)
        : LocationInfo(std::move(locationInfo)), IsLocationOpen(isLocationOpen) {}
};

}  // namespace tindrel
