#pragma once

#include <cstdint>
#include <utility>

#include "webapi/requests/Authorization.h"

namespace tindrel {

// Fired by the login window when the site account is tied to another device; heard by the unlink window.
struct SignalAccountIsAlreadyTiedData {
    tindrel::Authorization Authorization;
    int64_t UnlinkPrice = 0;
    int64_t SiteBalance = 0;

    SignalAccountIsAlreadyTiedData() = default;
    SignalAccountIsAlreadyTiedData(tindrel::Authorization authorization, int64_t unlinkPrice, int64_t siteBalance)
        : Authorization(std::move(authorization)), UnlinkPrice(unlinkPrice), SiteBalance(siteBalance) {}
};

}  // namespace tindrel
