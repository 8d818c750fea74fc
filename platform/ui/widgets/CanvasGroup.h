#pragma once

#include "platform/ui/scene/Component.h"

namespace tindrel::ui {

class Node;

// Fades and switches off input for a whole subtree. Nested groups multiply
// their alphas; any group that blocks no raycasts, or is not interactable,
// does so for everything below it.
class CanvasGroup final : public Component {
public:
    static constexpr ComponentKind KindOf = ComponentKind::CanvasGroup;
    CanvasGroup() : Component(KindOf) {}

    bool Interactable = true;
    bool BlocksRaycasts = true;

    float Alpha() const { return _alpha; }
    // Clamped to 0..1; a value that is not a number hides the group.
    void SetAlpha(float alpha);

    // The product of the alphas of the enabled groups on the node and its ancestors.
    static float EffectiveAlpha(const Node& node);
    static bool AllowsRaycasts(const Node& node);
    static bool AllowsInteraction(const Node& node);

private:
    float _alpha = 1.0f;
};

}  // namespace tindrel::ui
