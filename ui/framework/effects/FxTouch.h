#pragma once

#include <memory>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "ui/framework/effects/IFxTouch.h"

namespace tindrel::ui {
class EventSystem;
}

namespace tindrel {

class TouchFxView;
class UiStage;

// Every frame: when the first touch on the screen has just begun, the burst
// moves under it and plays. Touches come from the stage's event system, which
// both the window's input and scripted pointers go through.
class FxTouch final : public IFxTouch, public di::ITickable {
public:
    using Deps = di::Inject<UiStage, TouchFxView>;

    FxTouch(std::shared_ptr<UiStage> stage, std::shared_ptr<TouchFxView> touchFxView);
    FxTouch(ui::EventSystem& events, std::shared_ptr<TouchFxView> touchFxView);

    void Tick() override;

private:
    std::shared_ptr<UiStage> _stage;
    ui::EventSystem* _events;
    std::shared_ptr<TouchFxView> _touchFxView;
};

}  // namespace tindrel
