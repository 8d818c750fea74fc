/*
 * Shows a lap's amount through a text on the view's own node and an animator passed in. Spawning
 * only makes the node active; the caller then sets the text, picks normal or crit, and starts the
 * animation, in that order. Stop hides the node but leaves text, tint and chosen state as they
 * were.
 */
#include "ui/framework/effects/CoinsGainFxView.h"

#include "platform/core/Throw.h"
#include "platform/ui/anim/Animator.h"
#include "platform/ui/scene/Color.h"
#include "platform/ui/screens/ViewBinder.h"
#include "platform/ui/widgets/Text.h"

namespace tindrel {

namespace {

int CoinsGainHash() {
    static const int hash = ui::Animator::StringToHash(CoinsGainFxView::CoinsGainState);
    return hash;
}

int CritCoinsGainHash() {
    static const int hash = ui::Animator::StringToHash(CoinsGainFxView::CritCoinsGainState);
    return hash;
}

// The crit state's colour, so the two states read apart on screen.
constexpr ui::Color CoinsGainColor{1.0f, 0.85f, 0.2f, 1.0f};
constexpr ui::Color CritCoinsGainColor{1.0f, 0.35f, 0.2f, 1.0f};

}  // namespace

// The text is looked up through Node(), since the node parameter has by then been moved into the
// base.
CoinsGainFxView::CoinsGainFxView(std::shared_ptr<ui::Node> node, std::shared_ptr<ui::Animator> animator)
    : AFxView(std::move(node)),
      _animator(std::move(animator)),
      _valueText(&ui::ViewBinder(Node(), "CoinsGainFxView").Get<ui::Text>("")),
      _animationName(CoinsGainHash()) {
    if (!_animator) core::ThrowArgumentNullException("animator");
}

void CoinsGainFxView::Play() { Node().SetActive(true); }

void CoinsGainFxView::Stop() {
    if (!Node().IsDestroyed()) Node().SetActive(false);
}

void CoinsGainFxView::SetValueText(const std::string& text) { _valueText->Value = text; }

// A pooled view keeps its last choice, so a reused one needs this call again, with false too,
// before PlayAnimation.
void CoinsGainFxView::SetCrit(bool crit) {
    _animationName = crit ? CritCoinsGainHash() : CoinsGainHash();
    _valueText->TintColor = crit ? CritCoinsGainColor : CoinsGainColor;
}

void CoinsGainFxView::PlayAnimation() { _animator->Play(_animationName, -1, 0.0f); }

const std::string& CoinsGainFxView::ValueText() const { return _valueText->Value; }

}  // namespace tindrel
