#pragma once

#include <memory>

#include "platform/di/Inject.h"
#include "platform/ui/scene/Vector2.h"

namespace tindrel::ui {
class Node;
}

namespace tindrel {

class UiStage;

// One mark of a drawn trail: its node under the path, and the picture inside
// it that is shifted to one side.
struct HatchView {
    ui::Node& Root;
    ui::Node& Image;
};

class IHatchFactory {
public:
    virtual ~IHatchFactory() = default;
    // A new mark under the parent at the position, turned by `rotation` degrees.
    virtual HatchView Create(ui::Node& parent, ui::Vector2 position, float rotation) = 0;
};

// Makes the marks from the "Hatch" screen.
class HatchFactory final : public IHatchFactory {
public:
    static constexpr const char* ScreenName = "Hatch";

    using Deps = di::Inject<UiStage>;
    explicit HatchFactory(std::shared_ptr<UiStage> stage);

    HatchView Create(ui::Node& parent, ui::Vector2 position, float rotation) override;

private:
    std::shared_ptr<UiStage> _stage;
};

}  // namespace tindrel
