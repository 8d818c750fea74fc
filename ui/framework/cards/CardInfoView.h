/*
 * Declares a screen view that callers fill with ready-made strings, sprite names and colours,
 * while experience arrives as raw 64-bit numbers. Linking it to a CardEntity adds a second input:
 * Listen and Unlisten are the paired hooks for the link, and OnExperience takes the card's
 * experience events. The buttons are public, so code outside the class handles the clicks.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ecs/generated/Card/CardEntity.h"
#include "ecs/generated/Card/Events/IExperienceListener.h"
#include "ecs/views/LinkableViewOf.h"
#include "platform/di/Inject.h"
#include "foundation/records/Color.h"
#include "platform/engine/IApplication.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

// The card info pop-up. Linked to its card, it follows the card's experience:
// the bar, the text and which of the available and level-up sections shows.
class CardInfoView final : public ScreenView, public LinkableViewOf<CardEntity>, public IExperienceListener {
public:
    using Deps = di::Inject<engine::IApplication>;

    CardInfoView(std::shared_ptr<ui::Node> root, std::shared_ptr<engine::IApplication> application);

    // The event carries only the new experience. The level-up requirement that SetExperience also
    // takes is not among the arguments and has to come from elsewhere.
    void OnExperience(CardEntity& entity, int64_t value) override;

    void SetExperience(int64_t experience, int64_t experienceForLevelUp);
    void SetupAvailableSections(bool ready);
    void SetImages(const std::string& card, const std::string& skill);
    void SetTexts(const std::string& name, const std::string& level, const std::string& description,
                  const std::string& skillDescription);
    // An empty or blank text empties the level; any other is shown as a level.
    void SetLevel(const std::string& text);
    void SetRarity(const Color& border, const Color& background, const std::string& rarityText);
    void SetupAvailable(const std::string& currentPower, const std::string& nextPower, int64_t experience,
                        int64_t experienceForLevelUp, const std::string& levelUpPrice);
    // Without a next power the next value keeps its text.
    void SetSkillValues(bool ready, const std::string& current, const std::optional<std::string>& next);
    void SetupMaxLevel(const std::string& currentPower);
    void SetupAccessible(const std::string& currentPower);

    // References bound once in the constructor: they do not keep the widgets alive, and they make
    // the view impossible to reassign to another screen.
    ui::Button& ShopButton;
    ui::Button& CloseButton;
    ui::Button& LevelUpButton;

protected:
    // Keep the pair symmetrical: a registration made here and not undone in Unlisten would leave a
    // former card calling this view.
    void Listen(CardEntity& entity) override;
    void Unlisten(CardEntity& entity) override;
    // The class declares only widget references and constant text handles, no data copied from a
    // card, so this hook has nothing to reset.
    void InternalClear() override {}

private:
    // The handle is constant, the text behind it is not: setters change the contents and never
    // swap the object.
    const std::shared_ptr<LocalizedText> _experienceValueText;
    const std::shared_ptr<LocalizedText> _cardLevel;
    ui::Image& _cardIconOutline;
    ui::Image& _cardIconBackground;
    ui::Image& _cardIcon;
    ui::Image& _currentSkillImage;
    ui::Image& _nextSkillImage;
    ui::Image& _experienceProgressbar;
    ui::Image& _cardRarityIcon;
    const std::shared_ptr<LocalizedText> _cardRarityText;
    const std::shared_ptr<LocalizedText> _currentSkillValue;
    const std::shared_ptr<LocalizedText> _nextSkillValue;
    const std::shared_ptr<LocalizedText> _cardName;
    const std::shared_ptr<LocalizedText> _skillDescription;
    const std::shared_ptr<LocalizedText> _cardDescription;
    const std::shared_ptr<LocalizedText> _levelUpPrice;
    ui::Node& _nextSkill;
    ui::Node& _skillTransitionIcon;
    ui::Node& _availableSection;
    ui::Node& _accessibleSection;
    ui::Node& _levelupSection;
};

}  // namespace tindrel
