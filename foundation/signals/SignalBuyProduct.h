#pragma once

#include <string>
#include <utility>

#include "webapi/records/BuyProductReply.h"
#include "webapi/records/WebApiEnums.h"

namespace tindrel {

// The backend accepted a purchase. Its reply carries no members at all, so the
// facade that sent the request adds the product type and parameter text it sent;
// they are the only way to tell which purchase the reply answers.
struct SignalBuyProduct {
    BuyProductReply Reply;
    EProductType ProductType = EProductType::Skill;
    std::string Parameter;

    SignalBuyProduct() = default;
    SignalBuyProduct(BuyProductReply reply, EProductType productType, std::string parameter)
        : Reply(std::move(reply)), ProductType(productType), Parameter(std::move(parameter)) {}
};

}  // namespace tindrel
