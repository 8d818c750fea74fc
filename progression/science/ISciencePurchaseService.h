#pragma once

#include <string>

namespace tindrel {

// Buys science packs with hard currency.
class ISciencePurchaseService {
public:
    virtual ~ISciencePurchaseService() = default;
    // key: the pack's key in the science exchange table.
    virtual void BuyScience(const std::string& key) = 0;
};

}  // namespace tindrel
