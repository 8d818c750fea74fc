#include "ui/framework/shop/OfflineEarningsView.h"

#include <utility>

#include <gmpxx.h>

#include "foundation/numbers/BigDecimal.h"
#include "platform/core/Format.h"
#include "platform/ui/widgets/Button.h"
#include "ui/framework/windows/LocalizedText.h"

namespace tindrel {

OfflineEarningsView::OfflineEarningsView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)),
      Close(Bind<ui::Button>("Panel/Close")),
      AdsButton(Bind<ui::Button>("Panel/AdsButton")),
      ValtorButton(Bind<ui::Button>("Panel/ValtorButton")),
      MultiplyText(BindText("Panel/MultiplyText")),
      HardCost(BindText("Panel/ValtorButton/HardCost")),
      EarnedCount(BindText("Panel/EarnedCount")),
      AdsXCount(BindText("Panel/AdsButton/AdsXCount")),
      HardXCount(BindText("Panel/ValtorButton/HardXCount")) {}

void OfflineEarningsView::OnMultiplier(ParameterEntity&, const BigDecimal& value) {
    MultiplyText->SetText(MultiplierText(value));
}

// The multiplier is a plain factor (0.5 is half the track's rate), so it is
// scaled once; the "%" is literal text, not a percent format, which would
// scale it a second time.
std::string OfflineEarningsView::MultiplierText(const BigDecimal& multiplier) {
    const BigDecimal percent = multiplier * BigDecimal(100);
    mpz_class whole = percent.GetWholePart();
    // The whole part is cut toward zero; below zero the floor is one less.
    if (percent < BigDecimal(whole)) whole -= 1;
    return core::Format("{0}%", {whole.get_str()});
}

}  // namespace tindrel
