#pragma once

#include <string>
#include <utility>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/WebApiEnums.h"

namespace tindrel {

// The backend refused a purchase, or it could not be sent or answered. It names
// the product and parameter text that were asked for, so that only the purchase
// waiting for that product takes it as its answer.
struct SignalBuyProductFailed {
    ValtorApiErrorCode ErrorCode;
    EProductType ProductType = EProductType::Skill;
    std::string Parameter;

    SignalBuyProductFailed() = default;
    SignalBuyProductFailed(ValtorApiErrorCode errorCode, EProductType productType, std::string parameter)
        : ErrorCode(errorCode), ProductType(productType), Parameter(std::move(parameter)) {}
};

}  // namespace tindrel
