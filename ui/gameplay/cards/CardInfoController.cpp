/*
 * Fills the card info pop-up from a card entity and keeps it current while it is open. LinkView
 * only remembers the card; Show reads its settings, style, rarity and state into the view, then
 * registers for level changes and links the view. Level changes come back through OnLevel, which
 * draws the state again, and Hide ends both the listening and the link. The level-up button passes
 * the remembered card's id to the card service, and the new level is drawn when the entity reports
 * it.
 */
#include "ui/gameplay/cards/CardInfoController.h"

#include <string>
#include <utility>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Card/CardEntity.h"
#include "ecs/generated/Contexts.h"
#include "ecs/services/ICardService.h"
#include "ecs/services/ISkillService.h"
#include "foundation/content/cards/ICardSettingsDatabase.h"
#include "foundation/content/cards/ICardStyleDatabase.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"
#include "ui/gameplay/cards/CardScreens.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "CardInfoController";
}

CardInfoController::CardInfoController(std::shared_ptr<CardInfoView> view, std::shared_ptr<IIconsDatabase> icons,
                                       std::shared_ptr<ICardSettingsDatabase> cardSettings,
                                       std::shared_ptr<ILocalizationProvider> localizationProvider,
                                       std::shared_ptr<ICardStyleDatabase> cardStyles,
                                       std::shared_ptr<ICardService> cardService,
                                       std::shared_ptr<ISkillService> skillService,
                                       std::shared_ptr<IAnalyticsWrapper> analytics,
                                       std::shared_ptr<Contexts> contexts, std::shared_ptr<di::SignalBus> signalBus)
    : UiController(std::move(view)),
      _icons(std::move(icons)),
      _cardSettings(std::move(cardSettings)),
      _localizationProvider(std::move(localizationProvider)),
      _cardStyles(std::move(cardStyles)),
      _cardService(std::move(cardService)),
      _skillService(std::move(skillService)),
      _analytics(std::move(analytics)),
      _contexts(std::move(contexts)),
      _signalBus(std::move(signalBus)) {}

void CardInfoController::Initialize() {
    _disposable += SubscribeClick(View->CloseButton, [this] { _signalBus->Fire(SignalWindowBack()); });
    _disposable += SubscribeClick(View->ShopButton, [this] { CardScreens::OpenLootboxShop(*_signalBus, *_analytics, "cardInfo"); });
    _disposable += SubscribeClick(View->LevelUpButton, [this] {
        // The card is looked up at the moment of the click, so the button acts on the card linked
        // last and does nothing before the first link.
        if (_entity != nullptr) _cardService->LevelUpCard(_entity->id()->Value);
    });
}

void CardInfoController::Dispose() {
    _disposable.Dispose();
    View->Unlink();
}

// Only stores the pointer; the texts and images are filled by the next Show.
void CardInfoController::LinkView(CardEntity& card) { _entity = &card; }

void CardInfoController::Show() {
    // With no card linked the window still opens, but nothing is filled in or listened to.
    if (_entity == nullptr) {
        View->Show();
        return;
    }
    CardEntity& entity = *_entity;
    const int32_t id = entity.id()->Value;
    const CardSettingsVo& settings = _cardSettings->Get(id);
    const CardStyleVo& style = _cardStyles->GetByCardId(id);
    // A card without a level gets an empty level text rather than a zero.
    const std::string level = entity.hasLevel() ? std::to_string(entity.level()->Value) : std::string();
    View->SetTexts(entity.name()->Value, level, _localizationProvider->Find(style.DescriptionKey),
                   _localizationProvider->Find(style.SkillStyle.DescriptionKey));
    View->SetImages(CardScreens::Icon(*_icons, style.Image, Tag), CardScreens::Icon(*_icons, style.SkillStyle.Image, Tag));
    const CardRarityStyleVo& rarity = _cardStyles->GetByRarity(entity.rarity()->Value);
    View->SetRarity(rarity.BorderColor, rarity.BackgroundColor, _localizationProvider->Find(rarity.LocalizationKey));
    SetCardState(settings, entity);
    // The former registration is dropped before the new one is made, so showing twice, or showing
    // another card, leaves this pop-up listening to one card only.
    StopListening();
    entity.AddLevelListener(this);
    _listening = &entity;
    // The view's old link is likewise released before it is tied to this entity.
    View->Unlink();
    View->Link(entity, _contexts->card());
    View->Show();
}

void CardInfoController::Hide() {
    View->Hide();
    StopListening();
    View->Unlink();
}

void CardInfoController::StopListening() {
    // The component is checked first, since the entity may no longer have any level listeners.
    // Clearing the pointer afterwards makes a repeated call harmless, which Show relies on when
    // nothing was being listened to.
    if (_listening != nullptr && _listening->hasLevelListener()) _listening->RemoveLevelListener(this);
    _listening = nullptr;
}

void CardInfoController::OnLevel(CardEntity& entity, int32_t value) {
    if (_entity == nullptr) return;
    // The whole state is drawn again, not just the number, because a new level changes both skill
    // powers and may be the last one.
    SetCardState(_cardSettings->Get(_entity->id()->Value), entity);
    View->SetLevel(std::to_string(value));
}

std::string CardInfoController::SkillPower(int32_t skillId, int32_t level) {
    // A skill with no power for that level gives an empty text instead of an error.
    return _skillService->GetSkillPower(skillId, level).value_or(std::string());
}

void CardInfoController::SetCardState(const CardSettingsVo& settings, CardEntity& entity) {
    // A card that has no level yet shows its skill as it would be at level 1.
    const int32_t skillLevel = entity.hasLevel() ? entity.level()->Value : 1;
    const std::string current = SkillPower(settings.SkillId, skillLevel);
    const ECardState state = entity.state()->Value;
    switch (state) {
        case ECardState::Unavailable:
            // Nothing is drawn for this state, so the view keeps the state it had.
            return;
        case ECardState::Accessible:
            View->SetupAccessible(current);
            return;
        case ECardState::Available: {
            const int32_t level = entity.hasLevel() ? entity.level()->Value : 0;
            const int32_t maxLevel = entity.hasMaxLevel() ? entity.maxLevel()->Value : 0;
            // At level 5 of 5 the maximum view is used and no next power is asked for. At level 3
            // of 5 the code goes on and shows the powers of levels 3 and 4 side by side.
            if (level >= maxLevel) {
                View->SetupMaxLevel(current);
                return;
            }
            // Missing progress or price components count as 0, so the view always gets complete
            // numbers.
            const int64_t experience = entity.hasExperience() ? entity.experience()->Value : 0;
            const int64_t needed = entity.hasExperienceForLevelUp() ? entity.experienceForLevelUp()->Value : 0;
            const int64_t price = entity.hasLevelUpPrice() ? entity.levelUpPrice()->Value : 0;
            View->SetupAvailable(current, SkillPower(settings.SkillId, level + 1), experience, needed,
                                 std::to_string(price));
            return;
        }
    }
    // Each known state returns above, so only a value outside the three cases gets here.
    core::ThrowArgumentOutOfRangeException("state", "Unknown card state: " + std::to_string(static_cast<int32_t>(state)));
}

}  // namespace tindrel
