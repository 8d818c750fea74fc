#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/di/Container.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/services/ILocalizable.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/ECanvasId.h"

namespace tindrel::UiBindExtensions {

// Puts a screen controller and its view into the scene's container: the
// controller as a single instance under its interfaces and itself; the view as
// a single instance over a new copy of its screen placed under the scene's
// canvas, deactivated at once, so that every view starts hidden until its
// controller shows it. The view is listed for the scene's localization.
// TView is constructed from the screen copy's root node.
template <class TController, class TView>
void BindUiView(di::Container& container, std::string screenName, int canvas = static_cast<int>(ECanvasId::Ui)) {
    container.BindInterfacesAndSelfTo<TController>().AsSingle();
    container.Bind<TView, ILocalizable>()
        .FromMethod([screenName = std::move(screenName), canvas](di::Container& owner) {
            auto stage = owner.Resolve<UiStage>();
            auto canvases = owner.Resolve<SceneCanvases>();
            auto root = stage->Screens().Instantiate(screenName, &canvases->Canvas(canvas));
            root->SetActive(false);
            return std::make_shared<TView>(std::move(root));
        })
        .AsSingle();
}

}  // namespace tindrel::UiBindExtensions
