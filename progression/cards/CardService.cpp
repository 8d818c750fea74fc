/*
 * Turns calls and signals about cards into entities for other systems to process, and tracks the
 * one level-up that may be pending. LevelUpCard marks it pending, starts a timer and creates an
 * action entity; a confirming signal then creates the command that applies it. A failure, a
 * shortage signal, the timer or a guard ends it through CancelLevelUp instead. Subscriptions are
 * made by whichever initialize hook runs first and dropped by Dispose.
 */
#include "progression/cards/CardService.h"

#include <string>
#include <utility>

#include "ecs/generated/Action/ActionContext.h"
#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "foundation/signals/SignalCardLevelUp.h"
#include "foundation/signals/SignalCardLevelUpFailed.h"
#include "foundation/signals/SignalNotEnoughScience.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {
constexpr std::string_view kTag = "CardService";
}  // namespace

CardService::CardService(std::shared_ptr<Contexts> contexts, std::shared_ptr<di::SignalBus> signalBus,
                         std::shared_ptr<ICurrentLocationHolder> currentLocationHolder,
                         std::shared_ptr<rx::Scheduler> scheduler)
    : _contexts(std::move(contexts)),
      _signalBus(std::move(signalBus)),
      _currentLocationHolder(std::move(currentLocationHolder)),
      _scheduler(std::move(scheduler)) {}

CommandEntity& CardService::CreateCommand() { return *_contexts->command().CreateEntity(); }

void CardService::ShowCardDetails(int32_t id) { CreateCommand().AddShowCardInfo(id); }

void CardService::LevelUpCard(int32_t id) {
    // A second request while one is pending is ignored, even for another card, because only one
    // card id is remembered.
    if (_isLevelUpProcessActive) return;
    _levelUpCardId = id;
    _isLevelUpProcessActive = true;
    // The callback holds a bare this, so the timer is kept in a member that CancelLevelUp can
    // dispose.
    _levelUpTimeout = _scheduler->RealTimeTimer(LevelUpReplyTimeoutSeconds, [this]() {
        core::Log::Warning(kTag, "The level-up of card " + std::to_string(_levelUpCardId) + " got no reply in time");
        CancelLevelUp();
    });
    // Created last, so a guard that vetoes the request finds the pending state already set and can
    // clear it.
    _contexts->action().CreateEntity()->AddLevelUpCard(id);
}

void CardService::SelectCoach(int32_t id) {
    // The old coach is let go first: with coach 3 selected, choosing 5 creates a deactivate
    // command for 3, then an unselect command, then a select command for 5.
    UnselectCoach();
    CreateCommand().AddSelectCoach(id);
}

void CardService::UnselectCoach() {
    if (CardEntity* selected = _contexts->card().selectedEntity()) {
        CreateCommand().AddDeactivateCoach(selected->id()->Value);
    }
    // Created even when no coach is selected.
    CreateCommand().isUnselectCoach(true);
}

void CardService::ActivateCoach(int32_t id) { CreateCommand().AddActivateCoach(id); }

void CardService::AddCardExperience(int32_t id, int32_t amount) { CreateCommand().AddAddCardExperience(id, amount); }

void CardService::CancelLevelUp() {
    _levelUpTimeout.Dispose();
    _isLevelUpProcessActive = false;
}

void CardService::Initialize() {
    // The flag lets both hooks run in either order with a single subscription; Dispose clears it
    // so the next hook subscribes again.
    if (!_isSubscribed) Subscribe();
}

void CardService::InitializeAfterLoad() {
    if (!_isSubscribed) Subscribe();
}

void CardService::Dispose() {
    _disposable.Dispose();
    _isSubscribed = false;
    // Also ends a pending level-up, so its timer cannot fire afterwards.
    CancelLevelUp();
}

void CardService::Subscribe() {
    _disposable = rx::CompositeDisposable();
    _isSubscribed = true;
    _disposable.Add(_signalBus->Subscribe<SignalCardLevelUp>([this]() { OnCardLevelUp(); }));
    _disposable.Add(_signalBus->Subscribe<SignalCardLevelUpFailed>(
        [this](const SignalCardLevelUpFailed& signal) { OnCardLevelUpFailed(signal.ErrorCode); }));
    _disposable.Add(_signalBus->Subscribe<SignalNotEnoughScience>([this]() { CancelLevelUp(); }));
    _disposable.Add(_currentLocationHolder->Level().Subscribe([this](int32_t level) { OnLocationLevel(level); }));
}

void CardService::OnCardLevelUp() {
    if (!_isLevelUpProcessActive) {
        core::Log::Warning(kTag, "A card level-up was confirmed with none pending; it is not applied");
        return;
    }
    // Clears the pending flag but leaves _levelUpCardId alone, which is why the id can still be
    // read for the command below.
    CancelLevelUp();
    CreateCommand().AddLevelUpCard(_levelUpCardId);
}

void CardService::OnCardLevelUpFailed(ValtorApiErrorCode errorCode) {
    if (!_isLevelUpProcessActive) return;
    core::Log::Warning(kTag, "The level-up of card " + std::to_string(_levelUpCardId) + " failed: " + errorCode.ToString());
    CancelLevelUp();
}

void CardService::OnLocationLevel(int32_t level) { CreateCommand().AddUpdateCardsState(level); }

}  // namespace tindrel
