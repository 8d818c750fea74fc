#pragma once

#include <memory>

#include "platform/di/Inject.h"
#include "ui/framework/lootbox/IFxLootboxAnimation.h"

namespace tindrel::ui {
class TweenRunner;
}

namespace tindrel {

class UiStage;

// The summary moves on the stage's tweens: a straight path (10 samples),
// turning along its way as the other effect moves do, ease out-quad.
class FxLootboxAnimation final : public IFxLootboxAnimation {
public:
    using Deps = di::Inject<UiStage>;
    static constexpr int PathResolution = 10;
    static constexpr float LookAhead = 0.01f;

    explicit FxLootboxAnimation(std::shared_ptr<UiStage> stage);
    // Driven by a runner of the caller's own (tests, tools).
    explicit FxLootboxAnimation(ui::TweenRunner& tweens);

    std::shared_ptr<ui::Tween> DOMoveItem(CardItemLootboxView& item, ui::Vector3 start, ui::Vector3 end,
                                          float duration) override;
    std::shared_ptr<ui::Tween> DOScaleItem(CardItemLootboxView& item, float endScale, float duration) override;

private:
    std::shared_ptr<UiStage> _stage;
    ui::TweenRunner* _tweens;
};

}  // namespace tindrel
