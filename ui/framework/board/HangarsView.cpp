/*
 * Ties the buy button, the slot collection and the runway to nodes of one screen. The button sits
 * under the same grid node that the collection is given.
 */
#include "ui/framework/board/HangarsView.h"

#include <utility>

#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"

namespace tindrel {

HangarsView::HangarsView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<HangarView>> factory,
                         std::shared_ptr<engine::IApplication> application)
    : ScreenView(std::move(root)),
      BuyButton(Bind<ui::Button>("Board/Grid/BuyButton")),
      Collection(Binder().HandleAt("Board/Grid"), std::move(factory), std::move(application)),
      Runway(Binder().HandleAt("Runway")) {}

rx::Disposable HangarsView::ListenOfferButton(std::function<void()> action) {
    return SubscribeClick(BuyButton, std::move(action));
}

// Switches the button's whole node, not just whether it can be pressed.
void HangarsView::SetActiveButton(bool active) { BuyButton.GetNode().SetActive(active); }

}  // namespace tindrel
