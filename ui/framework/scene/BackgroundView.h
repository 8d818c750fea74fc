#pragma once

#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/scene/IBackgroundView.h"

namespace tindrel::ui {
class Image;
class Node;
class ParticleSystem;
}  // namespace tindrel::ui

namespace tindrel {

class SceneCanvases;
class UiStage;
struct SignalLocationSettings;

// The game scene's backdrop, on a canvas of its own under the track: the
// current location's background picture, and the falling coins while an
// income boost runs. It follows the location from the moment it is built.
class BackgroundView final : public IBackgroundView {
public:
    using Interfaces = di::Types<IBackgroundView>;
    using Deps = di::Inject<UiStage, SceneCanvases, di::SignalBus>;

    // Below the track's canvas.
    static constexpr int SortingOrder = -200;
    static constexpr int CanvasKey = -200;

    BackgroundView(std::shared_ptr<UiStage> stage, std::shared_ptr<SceneCanvases> canvases,
                   std::shared_ptr<di::SignalBus> signalBus);
    ~BackgroundView() override;
    BackgroundView(const BackgroundView&) = delete;
    BackgroundView& operator=(const BackgroundView&) = delete;

    void IncomeParticle(bool play) override;

    ui::Image& Background() const { return *_background; }
    const ui::ParticleSystem& IncomeParticleSystem() const { return *_incomeParticle; }

private:
    void OnLocationSettings(const SignalLocationSettings& signal);

    std::shared_ptr<ui::Node> _canvas;
    ui::Image* _background = nullptr;
    std::shared_ptr<ui::ParticleSystem> _incomeParticle;
    rx::Disposable _subscription;
};

}  // namespace tindrel
