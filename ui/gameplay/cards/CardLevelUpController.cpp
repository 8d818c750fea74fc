/*
 * Fills the level-up pop-up from a signal instead of when it is shown. The signal carries a card
 * id; the handler finds that card's entity, reads its level, and sends its name, images and the
 * skill's old and new power to the view. It does not open the window, so the signal has to arrive
 * before the player sees it. Closing goes out as a back signal.
 */
#include "ui/gameplay/cards/CardLevelUpController.h"

#include <string>
#include <utility>

#include "ecs/generated/Card/CardEntity.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/services/ISkillService.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/cards/ICardSettingsDatabase.h"
#include "foundation/content/cards/ICardStyleDatabase.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/signals/SignalSetCardLevelUp.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "ui/gameplay/cards/CardScreens.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "CardLevelUpController";
}

CardLevelUpController::CardLevelUpController(std::shared_ptr<CardLevelUpView> view,
                                             std::shared_ptr<di::SignalBus> signalBus,
                                             std::shared_ptr<Contexts> contexts, std::shared_ptr<IIconsDatabase> icons,
                                             std::shared_ptr<ICardSettingsDatabase> cardSettings,
                                             std::shared_ptr<ICardStyleDatabase> cardStyles,
                                             std::shared_ptr<ISkillService> skillService)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _contexts(std::move(contexts)),
      _icons(std::move(icons)),
      _cardSettings(std::move(cardSettings)),
      _cardStyles(std::move(cardStyles)),
      _skillService(std::move(skillService)) {}

void CardLevelUpController::Initialize() {
    _disposable += SubscribeTotal<SignalSetCardLevelUp>(
        *_signalBus, Tag, [this](const SignalSetCardLevelUp& signal) { OnCardLevelUp(signal); });
    _disposable += SubscribeClick(View->CloseButton, [this] { _signalBus->Fire(SignalWindowBack()); });
}

void CardLevelUpController::Dispose() { _disposable.Dispose(); }

void CardLevelUpController::OnCardLevelUp(const SignalSetCardLevelUp& signal) {
    CardEntity* entity = ContextsExtensions::GetEntityWithId(_contexts->card(), signal.CardId);
    // Without a level there is nothing to compare, so an unknown or unlevelled card is logged and
    // the view keeps its earlier content.
    if (entity == nullptr || !entity->hasLevel()) {
        core::Log::Warning(Tag, "There is no levelled card with id " + std::to_string(signal.CardId));
        return;
    }
    // The entity is taken to hold the new level already, which is why the old power is read one
    // level below it: a card now at level 4 shows the powers of levels 3 and 4.
    const int32_t level = entity->level()->Value;
    const CardSettingsVo& settings = _cardSettings->Get(signal.CardId);
    const CardStyleVo& style = _cardStyles->GetByCardId(signal.CardId);
    // A level without a power gives an empty text, so a card at level 1, whose old level would be
    // 0, still fills the view if the service has nothing for 0.
    const std::string oldPower = _skillService->GetSkillPower(settings.SkillId, level - 1).value_or(std::string());
    const std::string newPower = _skillService->GetSkillPower(settings.SkillId, level).value_or(std::string());
    View->SetCardInfo(CardScreens::Icon(*_icons, style.PlatformImage, Tag), settings.Name);
    View->SetCardBonus(CardScreens::Icon(*_icons, style.SkillStyle.Image, Tag), style.SkillStyle.SkillName, oldPower,
                       newPower);
}

}  // namespace tindrel
