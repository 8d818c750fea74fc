/*
 * Builds a one-label canvas at start and rewrites its text every frame from the time the frame
 * took. Initialize must run first, as it makes the label that LateTick writes to.
 */
#include "startup/debug/FpsDrawService.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Text.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {

FpsDrawService::FpsDrawService(std::shared_ptr<UiStage> stage, std::shared_ptr<SceneCanvases> canvases,
                               std::shared_ptr<engine::ITime> time)
    : _stage(std::move(stage)), _canvases(std::move(canvases)), _time(std::move(time)) {}

void FpsDrawService::Initialize() {
    auto canvas = _stage->AddCanvas("FpsCanvas", SortingOrder);
    ui::Node& node = canvas->AddChild("Fps");
    auto& transform = node.Transform();
    transform.AnchorMin = transform.AnchorMax = transform.Pivot = {0.0f, 1.0f};
    // Y grows upwards from the top-left anchor, so 20 pixels down is -20.
    transform.AnchoredPosition = {Rect.x, -Rect.y};
    transform.SizeDelta = {Rect.width, Rect.height};
    auto& label = node.AddComponent<ui::Text>();
    label.FontSize = FontSize;
    label.TintColor = TextColor;
    label.Align = ui::Alignment::UpperLeft;
    // The figure is bold.
    label.Font = "Bold";
    // A plain pointer into the canvas, which is handed over below; it is valid only while that
    // canvas lives.
    _label = &label;
    // The scene's end takes the canvas off the stage.
    _canvases->Add(CanvasKey, std::move(canvas));
}

void FpsDrawService::LateTick() {
    if (_label == nullptr) return;
    // The frame's real duration: a paused game still draws frames.
    const float duration = _time->UnscaledDeltaTime();
    // Written as a negation so that NaN also clears the text, along with zero and negatives.
    if (!(duration > 0.0f)) {
        _label->Value.clear();
        return;
    }
    char digits[24];
    // A frame of 0.02 s gives 50. The cap keeps a tiny duration within what llround can return.
    const auto result = std::to_chars(digits, digits + sizeof digits, std::llround(std::min(1.0 / duration, 1e9)));
    _label->Value.assign(digits, result.ptr);
}

}  // namespace tindrel
