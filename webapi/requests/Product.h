#pragma once

#include <string>

#include "webapi/records/WebApiEnums.h"
#include "webapi/requests/UserToken.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Buys a product; the backend spells the parameter "PuchaseParam".
struct Product : UserToken {
    EProductType ProductType = EProductType::Skill;
    std::string PuchaseParam;

    static constexpr auto JsonFields() {
        return json::Fields(json::Base<UserToken>(),
                            json::Field("ProductType", &Product::ProductType),
                            json::Field("PuchaseParam", &Product::PuchaseParam));
    }
};

}  // namespace tindrel
