/*
 * Draws one card's details in one of four states: collecting experience, ready to level up, at the
 * top level, or accessible. SetupAvailable, SetupMaxLevel and SetupAccessible each set all three
 * sections, so they can follow one another in any order. While the view is linked, OnExperience
 * redraws the count and swaps between the first two states. Pictures, names and rarity are set
 * separately and do not depend on the state.
 */
#include "ui/framework/cards/CardInfoView.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "foundation/utils/ImageExtensions.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/cards/CardsListViews.h"
#include "ui/framework/helpers/UiColor.h"
#include "ui/framework/services/StringUtils.h"

namespace tindrel {

CardInfoView::CardInfoView(std::shared_ptr<ui::Node> root, std::shared_ptr<engine::IApplication> application)
    : ScreenView(root),
      LinkableViewOf<CardEntity>(root, std::move(application)),
      ShopButton(Bind<ui::Button>("Panel/Shop")),
      CloseButton(Bind<ui::Button>("Panel/Close")),
      LevelUpButton(Bind<ui::Button>("Panel/LevelUpSection/LevelUp")),
      _experienceValueText(BindText("Panel/AvailableSection/Experience/Text")),
      _cardLevel(BindText("Panel/Level")),
      _cardIconOutline(Bind<ui::Image>("Panel/CardIconOutline")),
      _cardIconBackground(Bind<ui::Image>("Panel/CardIconOutline/Background")),
      _cardIcon(Bind<ui::Image>("Panel/CardIconOutline/Background/Icon")),
      _currentSkillImage(Bind<ui::Image>("Panel/Skills/Current/Icon")),
      _nextSkillImage(Bind<ui::Image>("Panel/Skills/Next/Icon")),
      _experienceProgressbar(Bind<ui::Image>("Panel/AvailableSection/Experience/Fill")),
      _cardRarityIcon(Bind<ui::Image>("Panel/RarityIcon")),
      _cardRarityText(BindText("Panel/RarityIcon/Text")),
      _currentSkillValue(BindText("Panel/Skills/Current/Value")),
      _nextSkillValue(BindText("Panel/Skills/Next/Value")),
      _cardName(BindText("Panel/Header/Title")),
      _skillDescription(BindText("Panel/SkillDescription")),
      _cardDescription(BindText("Panel/Description")),
      _levelUpPrice(BindText("Panel/LevelUpSection/LevelUp/Price")),
      _nextSkill(BindNode("Panel/Skills/Next")),
      _skillTransitionIcon(BindNode("Panel/Skills/Transition")),
      _availableSection(BindNode("Panel/AvailableSection")),
      _accessibleSection(BindNode("Panel/AccessibleSection")),
      _levelupSection(BindNode("Panel/LevelUpSection")) {}

void CardInfoView::Listen(CardEntity& entity) {
    // A card without experience gets no subscription, so its view changes only through the
    // setters.
    if (entity.hasExperience()) entity.AddExperienceListener(this);
}

void CardInfoView::Unlisten(CardEntity& entity) {
    // Both are checked because the entity may have had no experience when Listen ran, or may have
    // lost its components since.
    if (entity.hasExperience() && entity.hasExperienceListener()) entity.RemoveExperienceListener(this);
}

void CardInfoView::OnExperience(CardEntity& entity, int64_t value) {
    // Without a level-up requirement the need is 0, so any count from 0 up is ready.
    const int64_t needed = entity.hasExperienceForLevelUp() ? entity.experienceForLevelUp()->Value : 0;
    SetExperience(value, needed);
    SetupAvailableSections(value >= needed);
}

void CardInfoView::SetExperience(int64_t experience, int64_t experienceForLevelUp) {
    _experienceValueText->SetText(
        StringUtils::ToLocalizationPattern({std::to_string(experience) + "/" + std::to_string(experienceForLevelUp)}));
    ImageExtensions::SetFillAmount(_experienceProgressbar, experience, experienceForLevelUp);
}

// Exactly one of the two sections is on after this call; the accessible section is left to the
// callers.
void CardInfoView::SetupAvailableSections(bool ready) {
    _levelupSection.SetActive(ready);
    _availableSection.SetActive(!ready);
}

void CardInfoView::SetImages(const std::string& card, const std::string& skill) {
    _cardIcon.Sprite = card;
    _currentSkillImage.Sprite = skill;
    // Both levels of the skill share one picture; only their values differ.
    _nextSkillImage.Sprite = skill;
}

void CardInfoView::SetTexts(const std::string& name, const std::string& level, const std::string& description,
                            const std::string& skillDescription) {
    _cardName->SetText(name);
    _cardDescription->SetText(description);
    _skillDescription->SetText(skillDescription);
    SetLevel(level);
}

void CardInfoView::SetLevel(const std::string& text) {
    // An empty text counts as blank too, since all_of is true for no characters. The unsigned char
    // matters: isspace is undefined for negative values, which bytes outside ASCII can be.
    const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    // A blank level clears the text instead of being made into a pattern.
    _cardLevel->SetText(blank ? std::string() : StringUtils::ToLocalizationPattern({text}));
}

void CardInfoView::SetRarity(const Color& border, const Color& background, const std::string& rarityText) {
    _cardIconBackground.TintColor = ToUiColor(background);
    _cardIconOutline.TintColor = ToUiColor(border);
    // The rarity icon takes the border's colour, so icon and outline match.
    _cardRarityIcon.TintColor = ToUiColor(border);
    _cardRarityText->SetText(rarityText);
}

void CardInfoView::SetupAvailable(const std::string& currentPower, const std::string& nextPower, int64_t experience,
                                  int64_t experienceForLevelUp, const std::string& levelUpPrice) {
    _accessibleSection.SetActive(false);
    // Reaching the need exactly is enough: 9 of 10 shows the available section, 10 of 10 the
    // level-up section with its price and the next skill value. OnExperience uses the same test,
    // so keep the two alike.
    const bool ready = experience >= experienceForLevelUp;
    SetupAvailableSections(ready);
    // The price lies inside the level-up section, which is hidden when the card is not ready.
    if (ready) _levelUpPrice->SetText(levelUpPrice);
    SetExperience(experience, experienceForLevelUp);
    SetSkillValues(ready, currentPower, nextPower);
}

void CardInfoView::SetSkillValues(bool ready, const std::string& current, const std::optional<std::string>& next) {
    _nextSkill.SetActive(ready);
    _skillTransitionIcon.SetActive(ready);
    _currentSkillValue->SetText(current);
    // Without a next value the old text stays, unseen, as the callers that pass none also pass
    // ready as false and so hide its node.
    if (next) _nextSkillValue->SetText(*next);
}

// No section fits a card that cannot level further, so all three go off and the current skill
// value stands alone.
void CardInfoView::SetupMaxLevel(const std::string& currentPower) {
    _availableSection.SetActive(false);
    _levelupSection.SetActive(false);
    _accessibleSection.SetActive(false);
    SetSkillValues(false, currentPower, std::nullopt);
}

// Differs from the top level only in showing the accessible section.
void CardInfoView::SetupAccessible(const std::string& currentPower) {
    _availableSection.SetActive(false);
    _levelupSection.SetActive(false);
    _accessibleSection.SetActive(true);
    SetSkillValues(false, currentPower, std::nullopt);
}

}  // namespace tindrel
