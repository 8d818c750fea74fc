#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/di/Container.h"
#include "platform/di/Inject.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/services/ILocalizable.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/ECanvasId.h"

namespace tindrel::UiBindExtensions {

namespace detail {

template <class TView, class... D>
std::shared_ptr<TView> MakeView(di::Container& owner, std::shared_ptr<ui::Node> root, di::Inject<D...>*) {
    return std::make_shared<TView>(std::move(root), owner.Resolve<D>()...);
}

// A view that declares `using Deps = di::Inject<...>` (plain types only) takes
// them after its root, resolved from the scene's container.
template <class TView>
std::shared_ptr<TView> MakeView(di::Container& owner, std::shared_ptr<ui::Node> root) {
    if constexpr (requires { typename TView::Deps; }) {
        return MakeView<TView>(owner, std::move(root), static_cast<typename TView::Deps*>(nullptr));
    } else {
        return std::make_shared<TView>(std::move(root));
    }
}

}  // namespace detail

// Puts a screen controller and its view into the scene's container: the
// controller as a single instance under its interfaces and itself; the view as
// a single instance over a new copy of its screen placed under the scene's
// canvas, deactivated at once, so that every view starts hidden until its
// controller shows it. The view is listed for the scene's localization.
// TView is constructed from the screen copy's root node, followed by the
// services its Deps list names, if it has one.
template <class TController, class TView>
void BindUiView(di::Container& container, std::string screenName, int canvas = static_cast<int>(ECanvasId::Ui)) {
    container.BindInterfacesAndSelfTo<TController>().AsSingle();
    container.Bind<TView, ILocalizable>()
        .FromMethod([screenName = std::move(screenName), canvas](di::Container& owner) {
            auto stage = owner.Resolve<UiStage>();
            auto canvases = owner.Resolve<SceneCanvases>();
            auto root = stage->Screens().Instantiate(screenName, &canvases->Canvas(canvas));
            root->SetActive(false);
            return detail::MakeView<TView>(owner, std::move(root));
        })
        .AsSingle();
}

}  // namespace tindrel::UiBindExtensions
