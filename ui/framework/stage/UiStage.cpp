/*
 * Makes canvases, registers them for input and drawing, and drives the UI's frame. AddCanvas
 * creates the node, adds its raycaster and then attaches both; RemoveCanvas undoes the attachment.
 */
#include "ui/framework/stage/UiStage.h"

#include <utility>

#include "platform/engine/ITime.h"
#include "platform/ui/scene/Canvas.h"
#include "platform/ui/widgets/LayoutGroup.h"

namespace tindrel {

UiStage::UiStage(const std::filesystem::path& content, std::shared_ptr<engine::ITime> time)
    : _time(std::move(time)), _screens(content) {
    _sprites.LoadFile(content / "art" / "sprites.json", "art/sprites.json");
    _fonts.LoadFile(content / "art" / "fonts.json", "art/fonts.json");
}

UiStage::~UiStage() = default;

std::shared_ptr<ui::Node> UiStage::NewCanvas(std::string name, int sortingOrder) {
    auto canvas = ui::Node::Create(std::move(name));
    auto& component = canvas->AddComponent<ui::Canvas>();
    component.SortingOrder = sortingOrder;
    component.SetScreenSize(ReferenceSize);
    return canvas;
}

void UiStage::Attach(const std::shared_ptr<ui::Node>& canvas, ui::GraphicRaycaster& raycaster) {
    // The aliasing pointer shares the canvas's ownership, so the raycaster cannot outlive its node
    // while registered.
    _events.AddRaycaster(std::shared_ptr<ui::IRaycaster>(canvas, &raycaster));
    _scene.AddRoot(canvas);
}

void UiStage::RemoveCanvas(ui::Node& canvas) {
    // A canvas without a raycaster skips this step and still leaves the scene.
    if (auto* raycaster = canvas.GetComponent<ui::GraphicRaycaster>()) _events.RemoveRaycaster(*raycaster);
    _scene.RemoveRoot(canvas);
}

void UiStage::Tick() {
    // Without a clock both deltas are 0, so updates still run but no time passes.
    const float delta = _time ? _time->DeltaTime() : 0.0f;
    const float unscaled = _time ? _time->UnscaledDeltaTime() : 0.0f;
    // Tweens get both times; animations follow scaled time only.
    _tweens.Update(delta, unscaled);
    _animations.Update(delta);
}

void UiStage::LateTick() {
    for (const auto& root : _scene.Roots()) {
        // A destroyed root may still be listed, so it is skipped.
        if (!root->IsDestroyed()) ui::RebuildLayouts(*root);
    }
    // The frame's ticks have read its touches.
    _events.EndFrame();
}

}  // namespace tindrel
