/*
 * Walks from a node up through its ancestors to combine the enabled groups on the way; disabled
 * groups have no effect.
 */
#include "platform/ui/widgets/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/scene/Node.h"

namespace tindrel::ui {

namespace {

template <class F>
void ForEachGroup(const Node& node, F&& visit) {
    for (const Node* at = &node; at != nullptr; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            if (auto* group = ComponentAs<CanvasGroup>(component.get()); group != nullptr && group->Enabled()) {
                if (!visit(*group)) return;
            }
        }
    }
}

}  // namespace

// Not-a-number is tested first because std::clamp would let it through.
void CanvasGroup::SetAlpha(float alpha) { _alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::EffectiveAlpha(const Node& node) {
    float alpha = 1.0f;
    ForEachGroup(node, [&](const CanvasGroup& group) {
        // A group at 0.5 inside one at 0.8 gives 0.4.
        alpha *= group._alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsRaycasts(const Node& node) {
    bool allowed = true;
    // The assigned value is also the answer to the walk, so the first group that refuses ends it.
    ForEachGroup(node, [&](const CanvasGroup& group) { return allowed = group.BlocksRaycasts; });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
    bool allowed = true;
    ForEachGroup(node, [&](const CanvasGroup& group) { return allowed = group.Interactable; });
    return allowed;
}

}  // namespace tindrel::ui
