#pragma once

#include <memory>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/engine/ITime.h"
#include "platform/ui/scene/Color.h"
#include "platform/ui/scene/Rect.h"

namespace tindrel::ui {
class Text;
}

namespace tindrel {

class UiStage;
class SceneCanvases;

// The frame-rate label of a debug build's game scene: frames per second of
// the last frame, drawn over everything on a canvas of its own.
class FpsDrawService final : public di::IInitializable, public di::ILateTickable {
public:
    using Deps = di::Inject<UiStage, SceneCanvases, engine::ITime>;

    // From the screen's top-left corner, in canvas pixels.
    static constexpr ui::Rect Rect{20.0f, 20.0f, 70.0f, 70.0f};
    static constexpr int FontSize = 50;
    static constexpr ui::Color TextColor{1.0f, 0.0f, 1.0f, 1.0f};
    // Above every canvas of the scenes.
    static constexpr int SortingOrder = 30000;
    // The label's canvas among the scene's canvases.
    static constexpr int CanvasKey = 30000;

    FpsDrawService(std::shared_ptr<UiStage> stage, std::shared_ptr<SceneCanvases> canvases,
                   std::shared_ptr<engine::ITime> time);

    void Initialize() override;
    // Once per frame, after the frame's work, before it is drawn.
    void LateTick() override;

    const ui::Text* Label() const { return _label; }

private:
    std::shared_ptr<UiStage> _stage;
    std::shared_ptr<SceneCanvases> _canvases;
    std::shared_ptr<engine::ITime> _time;
    ui::Text* _label = nullptr;
};

}  // namespace tindrel
