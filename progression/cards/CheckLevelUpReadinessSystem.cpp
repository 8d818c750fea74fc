/*
 * Works out whether any card can show as ready to level up and announces the answer as a signal. A
 * change to one card's experience starts a pass, but the answer comes from the whole group, so the
 * changed cards themselves are not looked at.
 */
#include "progression/cards/CheckLevelUpReadinessSystem.h"

#include <utility>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Contexts.h"
#include "foundation/signals/SignalNotificationImage.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

CheckLevelUpReadinessSystem::CheckLevelUpReadinessSystem(std::shared_ptr<Contexts> contexts,
                                                         std::shared_ptr<di::SignalBus> signalBus)
    : ecs::ReactiveSystem<CardEntity>(contexts->card()),
      _signalBus(std::move(signalBus)),
      _gathering(contexts->card().GetGroup(CardMatcher::AllOf({CardMatcher::Experience(),
                                                                 CardMatcher::ExperienceForLevelUp()}))) {}

std::unique_ptr<ecs::Collector<CardEntity>> CheckLevelUpReadinessSystem::GetTrigger(
    ecs::Context<CardEntity>& context) {
    return context.CreateCollector(CardMatcher::Experience(), ecs::GroupEvent::AddedOrRemoved);
}

bool CheckLevelUpReadinessSystem::Filter(CardEntity& entity) { return !entity.isDestroyed(); }

// Once per pass, whatever the number of cards that changed.
void CheckLevelUpReadinessSystem::Execute(const std::vector<CardEntity*>& /*entities*/) {
    bool ready = false;
    // Members of the group have both experience components, so the reads below need no check; a
    // card without a next threshold is not in it.
    for (CardEntity* card : _gathering.GetEntities()) {
        if (card->experience()->Value >= card->experienceForLevelUp()->Value) {
            ready = true;
            break;
        }
    }
    // Fired for false as well, since that is what turns the mark off when the last ready card
    // drops below its threshold.
    _signalBus->Fire(SignalNotificationImage(NotificationImagePlace::Card, ready));
}

}  // namespace tindrel
