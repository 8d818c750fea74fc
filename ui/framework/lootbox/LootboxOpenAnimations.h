#pragma once

#include <string_view>

namespace tindrel {

// The states of the lootbox opening's animator, whose controller is the
// "animator" of the AnimationLootboxOpen screen's root: each state plays its
// clip once and then rests in Idle, so leaving a state is the end of its animation.
struct LootboxOpenAnimations {
    static constexpr std::string_view Idle = "Idle";
    static constexpr std::string_view LootboxDrop = "LootboxDrop";
    static constexpr std::string_view LootboxOpening = "LootboxOpening";
    static constexpr std::string_view RewardAppearance = "RewardAppearance";
    static constexpr std::string_view RewardDisappeare = "RewardDisappeare";
    static constexpr std::string_view JackpotAppearance = "JackpotAppearance";
    static constexpr std::string_view JackpotDisappeare = "JackpotDisappeare";
    static constexpr std::string_view AllRewardsAppearance = "AllRewardsAppearance";
};

}  // namespace tindrel
