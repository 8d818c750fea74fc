/*
 * Builds the two tweens of a summary item and hands them to a tween runner, which comes from the
 * stage or from the caller. The move works on the item's card container and the scaling on the
 * item's own node, so the two never write the same transform values.
 */
#include "ui/framework/lootbox/FxLootboxAnimation.h"

#include <array>
#include <utility>

#include "platform/core/Throw.h"
#include "platform/ui/path/BezierPath.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/tween/Ease.h"
#include "platform/ui/tween/PathTween.h"
#include "platform/ui/tween/TweenRunner.h"
#include "platform/ui/tween/ValueTween.h"
#include "ui/framework/lootbox/CardItemLootboxView.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {

namespace {

// The tween stops, untouched, once the node is gone with its scene.
std::function<bool()> AliveWhile(ui::Node& node) {
    // A weak pointer lets the check run without keeping the node alive. The node must already be
    // owned by a shared_ptr, or shared_from_this throws.
    std::weak_ptr<ui::Node> weak = node.shared_from_this();
    return [weak] {
        auto live = weak.lock();
        return live && !live->IsDestroyed();
    };
}

}  // namespace

FxLootboxAnimation::FxLootboxAnimation(std::shared_ptr<UiStage> stage)
    : _stage(std::move(stage)), _tweens(_stage ? &_stage->Tweens() : nullptr) {
    // The initializer above tolerates a null stage, so that this check can report it.
    if (!_stage) core::ThrowArgumentNullException("stage");
}

// The stage stays empty here, so nothing holds the runner: it must outlive this object.
FxLootboxAnimation::FxLootboxAnimation(ui::TweenRunner& tweens) : _tweens(&tweens) {}

std::shared_ptr<ui::Tween> FxLootboxAnimation::DOMoveItem(CardItemLootboxView& item, ui::Vector3 start,
                                                          ui::Vector3 end, float duration) {
    ui::Node& target = item.CardContainer;
    // Placed at once, so the card does not wait at its old position until the tween's first
    // update.
    target.SetLocalPosition(start);
    target.Transform().LocalScale = {1.0f, 1.0f, 1.0f};
    const std::array<ui::Vector3, 2> points{start, end};
    auto path = std::make_shared<const ui::BezierPath>(ui::BezierPath::Linear(points, false, PathResolution));
    ui::Node* moved = &target;
    auto tween = std::make_shared<ui::PathTween>(
        path, [moved](const ui::Vector3& position) { moved->SetLocalPosition(position); }, duration);
    tween->SetOrientation([moved](float degrees) { moved->Transform().Rotation = degrees; }, LookAhead);
    tween->SetEase(ui::Ease::OutQuad);
    tween->SetTarget(AliveWhile(target));
    // Captured by reference, so the item must still exist when the move starts.
    tween->OnStart([&item] { item.Play(); });
    return _tweens->Add(std::move(tween));
}

std::shared_ptr<ui::Tween> FxLootboxAnimation::DOScaleItem(CardItemLootboxView& item, float endScale, float duration) {
    // Only x is read as the starting scale, which relies on the uniform scale that Play sets.
    ui::Node* node = &item.Node();
    auto tween = _tweens->To<float>([node] { return node->Transform().LocalScale.x; },
                                    [node](const float& scale) { node->Transform().LocalScale = {scale, scale, scale}; },
                                    endScale, duration);
    tween->SetTarget(AliveWhile(*node));
    tween->OnComplete([&item] { item.PlaySmoke(); });
    return tween;
}

}  // namespace tindrel
