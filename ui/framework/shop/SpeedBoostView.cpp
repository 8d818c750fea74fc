/*
 * Looks up the speed boost screen's widgets once, on construction, and lets callers fill them. The
 * lookups go by node path, so a path here and the node names in the screen must change together.
 * The signal bus goes to the tutorial elements bound on the same nodes as the three buttons.
 */
#include "ui/framework/shop/SpeedBoostView.h"

#include <utility>

#include "platform/core/Format.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Slider.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/TutorialElementViews.h"

namespace tindrel {

SpeedBoostView::SpeedBoostView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)),
      Close(Bind<ui::Button>("Panel/Close")),
      AdsButton(Bind<ui::Button>("Panel/AdsButton")),
      ValtorButton(Bind<ui::Button>("Panel/ValtorButton")),
      TimeLeft(Bind<ui::Slider>("Panel/TimeLeft")),
      Timer(BindText("Panel/TimeLeft/Timer")),
      HardPriceText(BindText("Panel/ValtorButton/HardPriceText")),
      FreeButtonText(BindText("Panel/AdsButton/FreeButtonText")),
      FreeAmountText(BindText("Panel/AdsButton/FreeAmountText")),
      PaidAmountText(BindText("Panel/ValtorButton/PaidAmountText")),
      _closeElement(Bind<SelectElementView>("Panel/Close")),
      _adsElement(Bind<SelectElementView>("Panel/AdsButton")),
      _valtorElement(Bind<SelectElementView>("Panel/ValtorButton")) {}

void SpeedBoostView::InitializeElements(std::shared_ptr<di::SignalBus> signalBus) {
    _closeElement.Initialize(signalBus);
    _adsElement.Initialize(signalBus);
    // Only the last use may move the pointer; moved earlier, it would reach the later elements
    // empty.
    _valtorElement.Initialize(std::move(signalBus));
}

void SpeedBoostView::SetAmountButtonText(int64_t freeSeconds, int64_t paidSeconds, const std::string& unitWord) {
    // Integer division drops the part minute: 150 seconds with the word "min" reads "+2 min", and
    // 59 seconds reads "+0 min".
    FreeAmountText->SetText(core::Format("+{0} {1}", {freeSeconds / 60, unitWord}));
    PaidAmountText->SetText(core::Format("+{0} {1}", {paidSeconds / 60, unitWord}));
}

void SpeedBoostView::SetActiveFreeButton(bool active) { AdsButton.Interactable = active; }

}  // namespace tindrel
