#pragma once

#include <functional>

#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/ui/scene/Camera.h"
#include "platform/ui/scene/Component.h"

namespace tindrel {

// Keeps the designed width of the game scene visible: a screen narrower than
// the design gets a larger orthographic size.
struct CameraSizeCorrection {
    float DefaultSize = 5.0f;
    // The designed width over height.
    float ViewportRectW = 0.5625f;

    void Start(ui::Camera& gameCamera) const;
};

// A world-space button: the world-space UI controller raycasts a click and
// invokes the behaviour of the object it hit.
class ButtonBehaviour final : public ui::Component {
public:
    ButtonBehaviour() : ui::Component(ui::ComponentKind::Other) {}

    [[nodiscard]] rx::Disposable Subscribe(std::function<void()> callback) const;
    void Invoke() { _command.Execute(); }

private:
    rx::ReactiveCommand<> _command;
};

}  // namespace tindrel
