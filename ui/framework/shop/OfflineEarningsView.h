#pragma once

#include <memory>
#include <string>

#include "ecs/generated/Parameter/Events/IMultiplierListener.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel::ui {
class Button;
}

namespace tindrel {

class BigDecimal;
class LocalizedText;

// What the track earned while the player was away, and the two ways to take
// it: plainly, or multiplied for Valtor. As a multiplier listener of the
// offline-earning parameter it shows that multiplier as a percentage.
class OfflineEarningsView final : public ScreenView, public IMultiplierListener {
public:
    explicit OfflineEarningsView(std::shared_ptr<ui::Node> root);

    void OnMultiplier(ParameterEntity& entity, const BigDecimal& value) override;
    // The multiplier's text: floor(multiplier x 100) followed by "%" (0.5 gives "50%").
    static std::string MultiplierText(const BigDecimal& multiplier);

    ui::Button& Close;
    ui::Button& AdsButton;
    ui::Button& ValtorButton;
    const std::shared_ptr<LocalizedText> MultiplyText;
    const std::shared_ptr<LocalizedText> HardCost;
    const std::shared_ptr<LocalizedText> EarnedCount;
    const std::shared_ptr<LocalizedText> AdsXCount;
    const std::shared_ptr<LocalizedText> HardXCount;
};

}  // namespace tindrel
