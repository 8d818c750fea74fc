/*
 * Makes one trail mark per call: a stage screen put under the parent, placed, turned, and searched
 * for its picture.
 */
#include "ui/framework/locations/HatchFactory.h"

#include <utility>

#include "platform/core/Throw.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/screens/ViewBinder.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {

HatchFactory::HatchFactory(std::shared_ptr<UiStage> stage) : _stage(std::move(stage)) {
    if (!_stage) core::ThrowArgumentNullException("stage");
}

HatchView HatchFactory::Create(ui::Node& parent, ui::Vector2 position, float rotation) {
    auto root = _stage->Screens().Instantiate(ScreenName, &parent);
    // Position and turn go on the root, which leaves the image's own position free for the
    // caller's sideways shift.
    root->Transform().AnchoredPosition = position;
    root->Transform().Rotation = rotation;
    ui::Node& image = ui::ViewBinder(*root, ScreenName).NodeAt("Image");
    return HatchView{*root, image};
}

}  // namespace tindrel
