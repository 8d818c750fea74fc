#pragma once

#include "webapi/records/WebApiEnums.h"
#include "webapi/requests/UserToken.h"
#include "platform/json/Fields.h"

namespace tindrel {

// One fortune-wheel spin of the given kind.
struct Spin : UserToken {
    ESpinType Type = ESpinType::Ads;

    static constexpr auto JsonFields() {
        return json::Fields(json::Base<UserToken>(),
                            json::Field("Type", &Spin::Type));
    }
};

}  // namespace tindrel
