#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/di/Hooks.h"
#include "platform/ui/anim/AnimationRunner.h"
#include "platform/ui/art/FontCatalogue.h"
#include "platform/ui/art/SpriteCatalogue.h"
#include "platform/ui/input/EventSystem.h"
#include "platform/ui/input/GraphicRaycaster.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/scene/UiScene.h"
#include "platform/ui/scene/Vector2.h"
#include "platform/ui/screens/ScreenLibrary.h"
#include "platform/ui/tween/TweenRunner.h"

namespace tindrel::engine {
class ITime;
}

namespace tindrel {

// The one UI the application shows, headless or in a window: the scene
// graph's roots, the pointer input over them, the tweens and animations that
// move them, the screen files and the art catalogues. It lives in the project
// container; each scene adds its canvases and takes them away when it ends.
// Tweens and animations run on the frame's tick, layouts are rebuilt on its
// late tick, so what is drawn after the late tick is settled; the frame's
// touches are aged at the end of the late tick, after every tick has read them.
class UiStage final : public di::ITickable, public di::ILateTickable {
public:
    // The canvas size every screen is laid out for: portrait, in canvas pixels.
    static constexpr ui::Vector2 ReferenceSize{720.0f, 1280.0f};

    // Loads <content>/art/sprites.json and fonts.json; screens are read from
    // <content>/screens when first instantiated.
    UiStage(const std::filesystem::path& content, std::shared_ptr<engine::ITime> time);
    ~UiStage() override;

    ui::UiScene& Scene() { return _scene; }
    ui::EventSystem& Events() { return _events; }
    ui::TweenRunner& Tweens() { return _tweens; }
    ui::AnimationRunner& Animations() { return _animations; }
    ui::ScreenLibrary& Screens() { return _screens; }
    const ui::SpriteCatalogue& Sprites() const { return _sprites; }
    const ui::FontCatalogue& Fonts() const { return _fonts; }

    // A new canvas root drawn at `sortingOrder`, sized to the reference size,
    // taking pointer hits through a raycaster component of type TRaycaster.
    template <class TRaycaster = ui::GraphicRaycaster>
    std::shared_ptr<ui::Node> AddCanvas(std::string name, int sortingOrder) {
        auto canvas = NewCanvas(std::move(name), sortingOrder);
        auto& raycaster = canvas->template AddComponent<TRaycaster>();
        Attach(canvas, raycaster);
        return canvas;
    }
    // Takes the canvas off the stage; its nodes stay until their owner drops them.
    void RemoveCanvas(ui::Node& canvas);

    void Tick() override;
    void LateTick() override;

private:
    std::shared_ptr<ui::Node> NewCanvas(std::string name, int sortingOrder);
    void Attach(const std::shared_ptr<ui::Node>& canvas, ui::GraphicRaycaster& raycaster);

    std::shared_ptr<engine::ITime> _time;
    ui::UiScene _scene;
    ui::EventSystem _events;
    ui::TweenRunner _tweens;
    ui::AnimationRunner _animations;
    ui::ScreenLibrary _screens;
    ui::SpriteCatalogue _sprites;
    ui::FontCatalogue _fonts;
};

}  // namespace tindrel
