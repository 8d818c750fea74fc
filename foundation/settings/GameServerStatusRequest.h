#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// Asks the backend whether the game server of an application is up.
struct GameServerStatusRequest {
    int32_t AppId = 0;

    explicit GameServerStatusRequest(int32_t appId) : AppId(appId) {}

    static constexpr auto JsonFields() { return json::Fields(json::Field("AppId", &GameServerStatusRequest::AppId)); }
};

}  // namespace tindrel
