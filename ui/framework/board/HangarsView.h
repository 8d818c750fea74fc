#pragma once

#include <functional>
#include <memory>

#include "platform/di/Inject.h"
#include "platform/engine/IApplication.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/board/DropTargetViews.h"
#include "ui/framework/board/HangarView.h"
#include "ui/framework/collections/IFactory.h"
#include "ui/framework/collections/ItemViewFactory.h"
#include "ui/framework/collections/UiCollection.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel::ui {
class Button;
}

namespace tindrel {

// The hangar item factory: a new copy of the "Hangar" screen per slot.
using HangarViewFactory = ItemViewFactory<HangarView, ItemCreation::CopyWithInjection>;

// The hangar slots of the board, in hangar-index order.
class HangarsCollectionView final : public UiCollection<HangarView> {
public:
    using UiCollection::UiCollection;
};

// The board over the "Hangars" screen: the grid of hangar slots with the
// buy-hangar button as its last child, and the runway drop target over the
// track. The root is full-screen and catches no pointer.
class HangarsView final : public ScreenView {
public:
    using Deps = di::Inject<IFactory<HangarView>, engine::IApplication>;

    static constexpr const char* ScreenName = "Hangars";

    HangarsView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<HangarView>> factory,
                std::shared_ptr<engine::IApplication> application);

    // The buy button's clicks call the action until the caller disposes the result.
    [[nodiscard]] rx::Disposable ListenOfferButton(std::function<void()> action);
    void SetActiveButton(bool active);

    ui::Button& BuyButton;
    HangarsCollectionView Collection;
    RunwayView Runway;
};

}  // namespace tindrel
