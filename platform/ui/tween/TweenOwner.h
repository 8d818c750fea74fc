#pragma once

#include <memory>
#include <vector>

#include "platform/ui/tween/Tween.h"

namespace tindrel::ui {

// Ties tweens to the life of whatever holds the owner (a view, an effect): when
// the owner is destroyed, or KillAll is called, its tweens still running are
// killed without completing. It holds them weakly, so it keeps none alive.
class TweenOwner {
public:
    TweenOwner() = default;
    TweenOwner(const TweenOwner&) = delete;
    TweenOwner& operator=(const TweenOwner&) = delete;
    ~TweenOwner() { KillAll(); }

    template <class T>
    std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
        Track(tween);
        return tween;
    }

    void KillAll(bool complete = false);
    // Tweens of this owner still running.
    size_t Count() const;

private:
    void Track(const std::shared_ptr<Tween>& tween);

    std::vector<std::weak_ptr<Tween>> _tweens;
};

}  // namespace tindrel::ui
