/*
 * Makes tweens for single properties of nodes and widgets. Each function supplies a getter, a
 * setter and an end value to Bind, which has the runner create the tween and then gives it a test
 * for whether its target is still there. The lambdas capture nothing and work on the object passed
 * to them, so they hold no reference of their own to a node or widget.
 */
#include "platform/ui/tween/NodeTweens.h"

#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Graphic.h"
#include "platform/ui/widgets/Image.h"

namespace tindrel::ui {

namespace {

// A node destroyed through the engine may still be held (by its parent until
// the frame ends, by a view): it counts as gone as soon as it is destroyed.
template <class Target, class T>
std::shared_ptr<ValueTween<T>> Bind(TweenRunner& runner, const std::shared_ptr<Target>& target, const Node& node,
                                    std::type_identity_t<std::function<T(Target&)>> getter,
                                    std::type_identity_t<std::function<void(Target&, const T&)>> setter, T end,
                                    float duration) {
    auto tween = runner.To<Target, T>(target, std::move(getter), std::move(setter), end, duration);
    // The test captures weak pointers, so it does not keep the target or its node alive. Both are
    // needed: a widget may still be held by someone after its node was destroyed. For a transform
    // tween the two refer to the same node.
    std::weak_ptr<Target> weak = target;
    std::weak_ptr<const Node> weakNode = node.shared_from_this();
    tween->SetTarget([weak, weakNode] {
        // The lock keeps the node in memory while IsDestroyed is called; the target itself is not
        // used here, so expired is enough for it.
        auto live = weakNode.lock();
        return !weak.expired() && live != nullptr && !live->IsDestroyed();
    });
    return tween;
}

// shared_from_this comes from a base class, so its pointer is cast back to the widget's type. The
// static cast is sound because the argument already is a Widget. The widget must already be owned
// by a shared_ptr.
template <class Widget>
std::shared_ptr<Widget> Shared(Widget& widget) {
    return std::static_pointer_cast<Widget>(widget.shared_from_this());
}

}  // namespace

std::shared_ptr<ValueTween<Vector3>> TweenLocalPosition(TweenRunner& runner, Node& node, Vector3 end, float duration) {
    return Bind<Node, Vector3>(
        runner, node.shared_from_this(), node, [](Node& n) { return n.LocalPosition(); },
        [](Node& n, const Vector3& v) { n.SetLocalPosition(v); }, end, duration);
}

std::shared_ptr<ValueTween<Vector2>> TweenAnchoredPosition(TweenRunner& runner, Node& node, Vector2 end,
                                                           float duration) {
    // Writes the offset in the transform directly, whereas TweenLocalPosition goes through the
    // node's accessors.
    return Bind<Node, Vector2>(
        runner, node.shared_from_this(), node, [](Node& n) { return n.Transform().AnchoredPosition; },
        [](Node& n, const Vector2& v) { n.Transform().AnchoredPosition = v; }, end, duration);
}

std::shared_ptr<ValueTween<Vector2>> TweenScale(TweenRunner& runner, Node& node, Vector2 end, float duration) {
    return Bind<Node, Vector2>(
        runner, node.shared_from_this(), node, [](Node& n) { return n.Transform().LocalScale.XY(); },
        [](Node& n, const Vector2& v) {
            // Set one by one, as a whole new scale would need a z: from (1, 1, 3) towards (2, 2),
            // the halfway value is (1.5, 1.5, 3).
            n.Transform().LocalScale.x = v.x;
            n.Transform().LocalScale.y = v.y;
        },
        end, duration);
}

std::shared_ptr<ValueTween<float>> TweenRotation(TweenRunner& runner, Node& node, float degrees, float duration) {
    // The angle is blended as a plain number, not along the shorter arc: from 350 to 10 it turns
    // back through 180.
    return Bind<Node, float>(
        runner, node.shared_from_this(), node, [](Node& n) { return n.Transform().Rotation; },
        [](Node& n, const float& v) { n.Transform().Rotation = v; }, degrees, duration);
}

std::shared_ptr<ValueTween<float>> TweenAlpha(TweenRunner& runner, CanvasGroup& group, float end, float duration) {
    // The group is what gets animated, but its node is passed too, because destruction is read
    // from the node.
    return Bind<CanvasGroup, float>(
        runner, Shared(group), group.GetNode(), [](CanvasGroup& g) { return g.Alpha(); },
        [](CanvasGroup& g, const float& v) { g.SetAlpha(v); }, end, duration);
}

std::shared_ptr<ValueTween<Color>> TweenColor(TweenRunner& runner, Graphic& graphic, Color end, float duration) {
    // Alpha is blended along with the other channels, so to change only the colour, `end` must
    // carry the present alpha.
    return Bind<Graphic, Color>(
        runner, Shared(graphic), graphic.GetNode(), [](Graphic& g) { return g.TintColor; },
        [](Graphic& g, const Color& v) { g.TintColor = v; }, end, duration);
}

std::shared_ptr<ValueTween<float>> TweenFillAmount(TweenRunner& runner, Image& image, float end, float duration) {
    return Bind<Image, float>(
        runner, Shared(image), image.GetNode(), [](Image& i) { return i.FillAmount(); },
        [](Image& i, const float& v) { i.SetFillAmount(v); }, end, duration);
}

}  // namespace tindrel::ui
