#pragma once

#include <memory>

#include "platform/ui/scene/Color.h"
#include "platform/ui/scene/Vector2.h"
#include "platform/ui/scene/Vector3.h"
#include "platform/ui/tween/TweenRunner.h"

namespace tindrel::ui {

class CanvasGroup;
class Graphic;
class Image;
class Node;

template <>
struct TweenTraits<Vector3> {
    static Vector3 Lerp(const Vector3& from, const Vector3& to, float t) {
        return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
    }
};

template <>
struct TweenTraits<Color> {
    static Color Lerp(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
};

// Tweens of a node's transform and of its widgets, from the value they have
// when the tween starts to `end`. The node (or widget) is held weakly: once it
// is destroyed, or freed, the tween stops at its next frame without touching it.
std::shared_ptr<ValueTween<Vector3>> TweenLocalPosition(TweenRunner& runner, Node& node, Vector3 end, float duration);
std::shared_ptr<ValueTween<Vector2>> TweenAnchoredPosition(TweenRunner& runner, Node& node, Vector2 end,
                                                           float duration);
// x and y; z keeps its value.
std::shared_ptr<ValueTween<Vector2>> TweenScale(TweenRunner& runner, Node& node, Vector2 end, float duration);
// Degrees, counter-clockwise, without wrapping: 0 to 360 turns once.
std::shared_ptr<ValueTween<float>> TweenRotation(TweenRunner& runner, Node& node, float degrees, float duration);
std::shared_ptr<ValueTween<float>> TweenAlpha(TweenRunner& runner, CanvasGroup& group, float end, float duration);
std::shared_ptr<ValueTween<Color>> TweenColor(TweenRunner& runner, Graphic& graphic, Color end, float duration);
std::shared_ptr<ValueTween<float>> TweenFillAmount(TweenRunner& runner, Image& image, float end, float duration);

}  // namespace tindrel::ui
