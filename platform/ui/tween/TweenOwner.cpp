#include "platform/ui/tween/TweenOwner.h"

#include <algorithm>

namespace tindrel::ui {
namespace {

bool Finished(const std::weak_ptr<Tween>& weak) {
    const auto tween = weak.lock();
    return !tween || !tween->IsActive();
}

}  // namespace

void TweenOwner::Track(const std::shared_ptr<Tween>& tween) {
    if (!tween) return;
    // Finished tweens are dropped as new ones come, so a long-lived owner stays small.
    std::erase_if(_tweens, Finished);
    _tweens.push_back(tween);
}

void TweenOwner::KillAll(bool complete) {
    auto tweens = std::move(_tweens);
    _tweens.clear();
    for (auto& weak : tweens)
        if (auto tween = weak.lock()) tween->Kill(complete);
}

size_t TweenOwner::Count() const {
    return static_cast<size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& weak) { return !Finished(weak); }));
}

}  // namespace tindrel::ui
