/*
 * Turns card data into widget changes for one row of the list, and picks the list that belongs to
 * a card type. The row keeps no copy of what it is given, so the last call wins wherever setters
 * share a widget: SetMaxLevel overwrites what SetExperience and SetExperienceStyle wrote to the
 * experience bar. SetAvailability alone decides whether that bar is visible, whatever the others
 * put in it. Both lists of the window share one factory and one application.
 */
#include "ui/framework/cards/CardsListViews.h"

#include <string>
#include <utility>

#include "foundation/utils/ImageExtensions.h"
#include "platform/core/Throw.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Element.h"
#include "ui/framework/helpers/UiColor.h"
#include "ui/framework/services/StringUtils.h"

namespace tindrel {


// The button and the border image are two widgets of the same node, Card, so tinting the border
// colours the button's own picture. The subscription stands in the body, after every text is
// bound; a null injector just skips it.
CardsListItemView::CardsListItemView(std::shared_ptr<ui::Node> root, std::shared_ptr<ILocalizationInjector> injector)
    : ScreenView(std::move(root)),
      CardButton(Bind<ui::Button>("Card")),
      _levelText(BindText("Card/LevelInfo/Level")),
      _cardBorderBackground(Bind<ui::Image>("Card")),
      _cardBackground(Bind<ui::Image>("Card/Background")),
      _experienceContainer(BindNode("Card/Experience")),
      _experienceText(BindText("Card/Experience/Text")),
      _cardImage(Bind<ui::Image>("Card/Background/Picture")),
      _bonusImage(Bind<ui::Image>("Card/Bonus")),
      _experienceProgress(Bind<ui::Image>("Card/Experience/Fill")),
      _experienceArrow(BindNode("Card/Experience/Arrow")),
      _experienceShiny(BindNode("Card/Experience/Shine")),
      _inactiveCardLock(Bind<ui::Image>("Card/Lock")),
      _levelInfo(BindNode("Card/LevelInfo")),
      _cardImageFogging(Bind<ui::Image>("Card/Background/Fog")) {
    // A row is made after the scene's localization started: it joins it itself.
    if (injector) injector->Subscribe(*this);
}

void CardsListItemView::SetLevel(int32_t level) {
    _levelText->SetText(StringUtils::ToLocalizationPattern({std::to_string(level)}));
}

// Experience 30 with requirement 120 reads "30/120", and the same two numbers drive the fill. The
// text is not clamped: 150 of 120 reads "150/120".
void CardsListItemView::SetExperience(int64_t experience, int64_t requirement) {
    _experienceText->SetText(std::to_string(experience) + "/" + std::to_string(requirement));
    ImageExtensions::SetFillAmount(_experienceProgress, experience, requirement);
}

void CardsListItemView::SetImages(const std::string& card, const std::string& bonus) {
    _cardImage.Sprite = card;
    _bonusImage.Sprite = bonus;
}

void CardsListItemView::SetAvailability(ECardState state) {
    // The flags are worked out before any widget is touched, so an unknown state throws and leaves
    // the row as it was. Unavailable gives lock and fog, Accessible fog alone, Available neither,
    // but shows level and experience.
    bool lock = false;
    bool fog = false;
    bool shown = false;
    switch (state) {
        case ECardState::Unavailable:
            lock = true;
            fog = true;
            break;
        case ECardState::Accessible:
            fog = true;
            break;
        case ECardState::Available:
            shown = true;
            break;
        default:
            core::ThrowArgumentOutOfRangeException("state", "Unknown card state: " +
                                                                std::to_string(static_cast<int32_t>(state)));
    }
    _inactiveCardLock.SetEnabled(lock);
    _experienceProgress.SetEnabled(shown);
    // The text may have no widget behind it, in which case there is nothing to switch.
    if (auto* text = _experienceText->Widget()) text->SetEnabled(shown);
    _levelInfo.SetActive(shown);
    _cardImageFogging.SetEnabled(fog);
    _experienceContainer.SetActive(shown);
}

// Mind the order of the arguments: the background comes first, and the foreground colours the
// border.
void CardsListItemView::SetCardColors(const Color& background, const Color& foreground) {
    _cardBorderBackground.TintColor = ToUiColor(foreground);
    _cardBackground.TintColor = ToUiColor(background);
}

void CardsListItemView::SetExperienceStyle(const Color& color, bool upgradable) {
    _experienceProgress.TintColor = ToUiColor(color);
    _experienceArrow.SetActive(upgradable);
    _experienceShiny.SetActive(upgradable);
}

// Sets the bar full directly, with no requirement to divide by. To bring a row back from this
// look, call both SetExperience, for text and fill, and SetExperienceStyle, for tint, arrow and
// shine.
void CardsListItemView::SetMaxLevel(const std::string& text, const Color& color) {
    _experienceText->SetText(text);
    _experienceProgress.SetFillAmount(1.0f);
    _experienceArrow.SetActive(false);
    _experienceProgress.TintColor = ToUiColor(color);
    _experienceShiny.SetActive(false);
}

void CardsListItemView::SetElementName(const std::string& name) {
    ui::Node& card = CardButton.GetNode();
    auto* mark = card.GetComponent<ui::Element>();
    // Added only when the card has no mark yet, so naming a row again renames the same mark
    // instead of stacking a second one.
    if (mark == nullptr) mark = &card.AddComponent<ui::Element>();
    mark->Name = name;
}

// The factory and the application are copied into both lists, not moved: a move into the first
// would hand the second a null, which UiCollection refuses with an exception.
CardsListView::CardsListView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<CardsListItemView>> factory,
                             std::shared_ptr<engine::IApplication> application)
    : ScreenView(std::move(root)),
      Coaches(Binder().HandleAt("Panel/Coaches/Viewport/Content"), factory, application),
      Artifacts(Binder().HandleAt("Panel/Artifacts/Viewport/Content"), factory, application),
      Close(Bind<ui::Button>("Panel/Close")),
      Shop(Bind<ui::Button>("Panel/Shop")) {}

CardsListCollectionView& CardsListView::GetCollectionView(ECardType type) {
    switch (type) {
        case ECardType::Coach:
            return Coaches;
        case ECardType::Artifact:
            return Artifacts;
    }
    // Reached by any value the switch does not name, so a new card type throws here until it gets
    // a case and a list.
    core::ThrowArgumentOutOfRangeException("type", "Unknown card type: " + std::to_string(static_cast<int32_t>(type)));
}

}  // namespace tindrel
