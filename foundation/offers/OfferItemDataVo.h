#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "foundation/records/Sprite.h"

namespace tindrel {

// One item line of an offer or membership screen.
struct OfferItemDataVo {
    tindrel::Sprite RewardImage;
    std::string Description;
    int32_t Amount = 0;

    OfferItemDataVo(tindrel::Sprite rewardImage, std::string description, int32_t amount)
        : RewardImage(std::move(rewardImage)), Description(std::move(description)), Amount(amount) {}
};

}  // namespace tindrel
