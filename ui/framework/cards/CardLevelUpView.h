/*
 * Shows the result of a card's level-up through two setters that write straight to widgets found
 * once, at construction. The setters touch separate widgets, so they may be called in either
 * order, and a repeated call simply overwrites the earlier values. The close button is left to
 * code outside the class.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/services/StringUtils.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

// The card level-up pop-up: the card, and its skill before and after.
class CardLevelUpView final : public ScreenView {
public:
    // The base takes the root first, and the binding calls then work through the base, since the
    // parameter is empty after the move. The paths must match the node names of the screen.
    explicit CardLevelUpView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          CloseButton(Bind<ui::Button>("Panel/Close")),
          _cardIcon(Bind<ui::Image>("Panel/CardIcon")),
          _cardName(BindText("Panel/CardName")),
          _oldCardBonus(BindText("Panel/OldCardBonus")),
          _newCardBonus(BindText("Panel/NewCardBonus")),
          _bonusIcon(Bind<ui::Image>("Panel/BonusIcon")),
          _bonusNameText(BindText("Panel/BonusName")) {}

    void SetCardInfo(const std::string& sprite, const std::string& name) {
        _cardIcon.Sprite = sprite;
        _cardName->SetText(name);
    }
    // The skill name is a localization key, shown through the screen's pattern.
    void SetCardBonus(const std::string& sprite, const std::string& nameKey, const std::string& oldPower,
                      const std::string& newPower) {
        _bonusIcon.Sprite = sprite;
        _bonusNameText->SetText(StringUtils::ToLocalizationPattern({nameKey}));
        // Unlike the name, both powers are written as given, so the caller passes them already
        // formatted.
        _oldCardBonus->SetText(oldPower);
        _newCardBonus->SetText(newPower);
    }

    ui::Button& CloseButton;

private:
    ui::Image& _cardIcon;
    const std::shared_ptr<LocalizedText> _cardName;
    const std::shared_ptr<LocalizedText> _oldCardBonus;
    const std::shared_ptr<LocalizedText> _newCardBonus;
    ui::Image& _bonusIcon;
    const std::shared_ptr<LocalizedText> _bonusNameText;
};

}  // namespace tindrel
