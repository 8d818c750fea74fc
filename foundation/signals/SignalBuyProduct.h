#pragma once

#include <utility>

#include "webapi/records/BuyProductReply.h"

namespace tindrel {

struct SignalBuyProduct {
    BuyProductReply Reply;

    SignalBuyProduct() = default;
    explicit SignalBuyProduct(BuyProductReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
