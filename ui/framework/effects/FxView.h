#pragma once

#include <functional>

namespace tindrel::ui {
class Node;
}

namespace tindrel {

// A pooled effect view: its pool hands it out (Play), takes it back (Stop),
// and gives it the action that returns exactly this view (SetDespawn).
class FxView {
public:
    virtual ~FxView() = default;
    virtual void SetDespawn(std::function<void()> despawn) = 0;
    virtual void Despawn() = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    // The view's own node, which the moves place and tween.
    virtual ui::Node& Node() const = 0;
};

}  // namespace tindrel
