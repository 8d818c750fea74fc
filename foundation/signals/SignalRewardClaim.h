#pragma once

#include <string>
#include <utility>

namespace tindrel {

struct SignalRewardClaim {
    std::string Image;
    std::string Text;

    SignalRewardClaim() = default;
    SignalRewardClaim(std::string image, std::string text) : Image(std::move(image)), Text(std::move(text)) {}
};

}  // namespace tindrel
