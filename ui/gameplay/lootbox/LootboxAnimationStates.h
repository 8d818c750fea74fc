#pragma once

#include <functional>
#include <string_view>

#include "platform/rx/Disposable.h"
#include "platform/ui/anim/Animator.h"
#include "ui/framework/lootbox/LootboxOpenAnimations.h"

namespace tindrel {

// The animator states whose exit ends a step, one marker type each. A marker
// without a state (the summary's own two) ends no step.
struct DropLootboxAnimationState {
    static constexpr std::string_view State = LootboxOpenAnimations::LootboxDrop;
};
struct OpenLootboxAnimationState {
    static constexpr std::string_view State = LootboxOpenAnimations::LootboxOpening;
};
struct ShowRewardAnimationState {
    static constexpr std::string_view State = LootboxOpenAnimations::RewardAppearance;
};
struct HideRewardAnimationState {
    static constexpr std::string_view State = LootboxOpenAnimations::RewardDisappeare;
};
struct ShowJackpotAnimationState {
    static constexpr std::string_view State = LootboxOpenAnimations::JackpotAppearance;
};
struct HideJackpotAnimationState {
    static constexpr std::string_view State = LootboxOpenAnimations::JackpotDisappeare;
};
struct ShowAllRewardAnimationState {
    static constexpr std::string_view State = LootboxOpenAnimations::AllRewardsAppearance;
};
struct HideAllRewardAnimationState {
    static constexpr std::string_view State = {};
};

// The completion of the marked state: the callback runs each time the animator leaves it.
template <class TState>
class ACompleteListenerMachineBehaviour {
public:
    [[nodiscard]] static rx::Disposable Subscribe(ui::Animator& animator, std::function<void()> callback) {
        if (TState::State.empty()) return rx::Disposable();
        return animator.OnStateExit(TState::State, std::move(callback));
    }
};

}  // namespace tindrel
