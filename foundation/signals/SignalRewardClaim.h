#pragma once

#include <string>
#include <utility>

namespace tindrel {

// The picture and text of a reward just paid: fired by the reward services; heard by the congratulation window.
struct SignalRewardClaim {
    std::string Image;
    std::string Text;

    SignalRewardClaim() = default;
    SignalRewardClaim(std::string image, std::string text) : Image(std::move(image)), Text(std::move(text)) {}
};

}  // namespace tindrel
