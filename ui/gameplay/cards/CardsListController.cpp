/*
 * Keeps the rows of the cards list in step with the card entities. LinkView sets a row up
 * completely: images, tap handler, state and, for an available card, experience and level. The
 * other interface methods redraw one aspect of the row each, and they all reach it through
 * GetItemView, which creates a missing row. Taps run the other way: OnCardTap reads the card's
 * state and either asks the card service for details or fires a notification.
 */
#include "ui/gameplay/cards/CardsListController.h"

#include <utility>

#include "ecs/generated/Card/CardEntity.h"
#include "ecs/services/ICardService.h"
#include "foundation/content/cards/ICardStyleDatabase.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/currency/Currency.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/di/SignalBus.h"
#include "ui/gameplay/cards/CardScreens.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "CardsListController";
}

CardsListController::CardsListController(std::shared_ptr<CardsListView> view, std::shared_ptr<IIconsDatabase> icons,
                                         std::shared_ptr<ICardStyleDatabase> cardStyles,
                                         std::shared_ptr<ICardService> cardService,
                                         std::shared_ptr<ILocalizationProvider> localizationProvider,
                                         std::shared_ptr<IAnalyticsWrapper> analytics,
                                         std::shared_ptr<di::SignalBus> signalBus,
                                         std::shared_ptr<ICurrenciesService> currencies)
    : UiController(std::move(view)),
      _icons(std::move(icons)),
      _cardStyles(std::move(cardStyles)),
      _cardService(std::move(cardService)),
      _localizationProvider(std::move(localizationProvider)),
      _analytics(std::move(analytics)),
      _signalBus(std::move(signalBus)),
      _currencies(std::move(currencies)) {}

void CardsListController::Initialize() {
    // These two subscriptions last until Dispose, unlike the row taps, which are kept apart in
    // _cardTaps so that they can be replaced one by one.
    _disposable += SubscribeClick(View->Close, [this] { _signalBus->Fire(SignalWindowBack()); });
    _disposable += SubscribeClick(View->Shop, [this] { CardScreens::OpenLootboxShop(*_signalBus, *_analytics, "cardList"); });
}

// The click handlers capture this, so both the window's subscriptions and those of the rows are
// let go here.
void CardsListController::Dispose() {
    _disposable.Dispose();
    _cardTaps.clear();
}

// Finds the row by a linear search in the collection of the card's type, or adds one. A new row
// gets only its id and element name here; images and the tap handler come from LinkView, so a card
// should be linked before its updates arrive. For id 12 the element name is "CardsListCard12".
CardsListItemView& CardsListController::GetItemView(CardEntity& card) {
    CardsListCollectionView& collection = View->GetCollectionView(card.type()->Value);
    const int32_t id = card.id()->Value;
    for (const auto& row : collection.GetItems()) {
        if (row->Id == id) return *row;
    }
    auto row = collection.AddItem();
    row->Id = id;
    row->SetElementName("CardsListCard" + std::to_string(id));
    return *row;
}

void CardsListController::LinkView(CardEntity& card, CardContext& /*context*/) {
    CardsListItemView& row = GetItemView(card);
    const CardStyleVo& style = _cardStyles->GetByCardId(card.id()->Value);
    row.SetImages(CardScreens::Icon(*_icons, style.Image, Tag), CardScreens::Icon(*_icons, style.SkillStyle.Image, Tag));
    // One tap handler per row, so linking the card again does not ask twice.
    // The card entity lives as long as the scene, as the row does.
    _cardTaps[&row] = SubscribeClick(row.CardButton, [this, card = &card] { OnCardTap(*card); });
    ApplyState(card, row);
    // Experience and level are drawn at linking only for an available card. A card in another
    // state gets them later through the update methods.
    if (card.state()->Value == ECardState::Available) {
        SetCardExperience(card, row);
        if (card.hasLevel()) row.SetLevel(card.level()->Value);
    }
}

void CardsListController::SetCardState(CardEntity& card) { ApplyState(card, GetItemView(card)); }

void CardsListController::UpdateCardExperience(CardEntity& card) { SetCardExperience(card, GetItemView(card)); }

void CardsListController::UpdateCardLevel(CardEntity& card) {
    if (card.hasLevel()) GetItemView(card).SetLevel(card.level()->Value);
}

// Draws availability and rarity colours only. The experience bar and the level are left as they
// are, so a change of state alone does not refresh them.
void CardsListController::ApplyState(CardEntity& card, CardsListItemView& row) {
    row.SetAvailability(card.state()->Value);
    const CardRarityStyleVo& rarity = _cardStyles->GetByRarity(card.rarity()->Value);
    row.SetCardColors(rarity.BackgroundColor, rarity.BorderColor);
}

void CardsListController::SetCardExperience(CardEntity& card, CardsListItemView& row) {
    const int32_t level = card.hasLevel() ? card.level()->Value : 0;
    const int32_t maxLevel = card.hasMaxLevel() ? card.maxLevel()->Value : 0;
    // A missing level and a missing maximum both count as 0, so a card without a maximum takes
    // this branch too (0 >= 0). The return keeps the numeric progress from being written over the
    // maximum text.
    if (level >= maxLevel) {
        row.SetMaxLevel(_localizationProvider->Find("Ui.CardInfo.MaxLevel"), _cardStyles->DefaultExperienceScaleColor());
        return;
    }
    const int64_t experience = card.hasExperience() ? card.experience()->Value : 0;
    const int64_t needed = card.hasExperienceForLevelUp() ? card.experienceForLevelUp()->Value : 0;
    // Two separate conditions: enough experience changes the bar's colour, while the upgradable
    // flag also needs enough Science for the price. With 40 of 50 the bar keeps the default colour
    // and the currencies are not asked; with 50 of 50 it changes colour, and the flag depends on
    // the balance. A missing requirement counts as 0 and is met at once.
    const bool ready = experience >= needed;
    const int64_t price = card.hasLevelUpPrice() ? card.levelUpPrice()->Value : 0;
    const bool upgradable = ready && _currencies->IsCanBuy(Currency(ECurrencyType::Science, mpz_class(price)));
    row.SetExperienceStyle(ready ? _cardStyles->UpgradableExperienceScaleColor() : _cardStyles->DefaultExperienceScaleColor(),
                           upgradable);
    row.SetExperience(experience, needed);
}

void CardsListController::OnCardTap(CardEntity& card) {
    // The state is read at the tap, not when the handler was made, so a card that opened since its
    // linking reacts correctly without a new link.
    const ECardState state = card.state()->Value;
    if (state == ECardState::Accessible || state == ECardState::Available) {
        _cardService->ShowCardDetails(card.id()->Value);
        return;
    }
    // A card without a stored map level shows 0 in the notification.
    const int32_t level = card.hasAdventureMapLevelToAccess() ? card.adventureMapLevelToAccess()->Value : 0;
    _signalBus->Fire(SignalGameplayNotification("Error.NotEnoughMapLevel", {core::FormatArg(level)}));
}

}  // namespace tindrel
