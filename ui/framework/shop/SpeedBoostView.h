#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/framework/windows/ScreenView.h"

namespace tindrel::di {
class SignalBus;
}
namespace tindrel::ui {
class Button;
class Slider;
}  // namespace tindrel::ui

namespace tindrel {

class LocalizedText;
class SelectElementView;

// The speed boost on sale: the free boost for a video, the paid one for
// Valtor, and the running boost's time left as a bar and a clock.
class SpeedBoostView final : public ScreenView {
public:
    explicit SpeedBoostView(std::shared_ptr<ui::Node> root);

    // The tutorial's select elements fire on this bus from now on.
    void InitializeElements(std::shared_ptr<di::SignalBus> signalBus);
    // "+{0} {1}": the whole minutes of each boost and the unit word.
    void SetAmountButtonText(int64_t freeSeconds, int64_t paidSeconds, const std::string& unitWord);
    void SetActiveFreeButton(bool active);

    ui::Button& Close;
    ui::Button& AdsButton;
    ui::Button& ValtorButton;
    ui::Slider& TimeLeft;
    const std::shared_ptr<LocalizedText> Timer;
    const std::shared_ptr<LocalizedText> HardPriceText;
    const std::shared_ptr<LocalizedText> FreeButtonText;
    const std::shared_ptr<LocalizedText> FreeAmountText;
    const std::shared_ptr<LocalizedText> PaidAmountText;

private:
    SelectElementView& _closeElement;
    SelectElementView& _adsElement;
    SelectElementView& _valtorElement;
};

}  // namespace tindrel
