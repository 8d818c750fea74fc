#pragma once

#include <memory>
#include <vector>

#include "platform/core/IRandom.h"
#include "platform/di/Inject.h"
#include "ui/framework/effects/IFxAnimation.h"

namespace tindrel::ui {
class Tween;
class TweenRunner;
}  // namespace tindrel::ui

namespace tindrel {

class UiStage;

// The effect moves on the stage's tweens: each view flies a Catmull-Rom path
// (10 samples a segment), ease out-quad, turning along its way, and goes back
// to its pool when it lands. A straight move takes MoveDuration; a wave move
// MoveDuration plus up to a second, drawn per view.
class FxAnimation final : public IFxAnimation {
public:
    using Deps = di::Inject<UiStage, core::IRandom>;
    static constexpr float MoveDuration = 0.7f;
    static constexpr int PathResolution = 10;
    static constexpr float LookAhead = 0.01f;

    FxAnimation(std::shared_ptr<UiStage> stage, std::shared_ptr<core::IRandom> random);
    // Driven by a runner of the caller's own (tests, tools).
    FxAnimation(ui::TweenRunner& tweens, std::shared_ptr<core::IRandom> random);

    // A count of 0 or less flies nothing: the sequence runs empty.
    std::shared_ptr<ui::Sequence> DOMoveWithWave(IFxPoolBase& pool, ui::Vector3 start, ui::Vector3 end,
                                                 ui::Node& parent, int count, float waveStrength,
                                                 float startDispersion) override;
    std::shared_ptr<ui::Sequence> DOMove(IFxPoolBase& pool, ui::Vector3 start, ui::Vector3 end, ui::Node& parent,
                                         int count) override;

    // `count` paths of the two points start and end.
    static std::vector<std::vector<ui::Vector3>> GetPaths(ui::Vector3 start, ui::Vector3 end, int count);
    // `count` paths of five points swaying round the way down from start to end.
    std::vector<std::vector<ui::Vector3>> GetWavePoints(ui::Vector3 start, ui::Vector3 end, int count,
                                                        float waveStrength, float startDispersion);

private:
    std::shared_ptr<ui::Tween> Move(IFxPoolBase& pool, const std::vector<ui::Vector3>& path, ui::Node& parent,
                                    float duration);

    std::shared_ptr<UiStage> _stage;
    ui::TweenRunner* _tweens;
    std::shared_ptr<core::IRandom> _random;
};

}  // namespace tindrel
