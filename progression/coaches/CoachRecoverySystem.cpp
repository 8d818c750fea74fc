/*
 * Applies saved coach states to cards that already exist. Each command carries one state, which is
 * checked for a known activity, matched to a card by id and then written to that card. An unknown
 * activity is logged as an error and a missing card as a warning, and neither changes a card.
 */
#include "progression/coaches/CoachRecoverySystem.h"

#include <string>
#include <utility>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "platform/core/Log.h"

namespace tindrel {

namespace {
constexpr std::string_view kTag = "CoachRecoverySystem";
}  // namespace

CoachRecoverySystem::CoachRecoverySystem(std::shared_ptr<Contexts> contexts)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::RecoveryCoach()),
      _contexts(std::move(contexts)) {}

// A bad saved state is skipped alone, so the other coaches of the save are still restored.
void CoachRecoverySystem::Execute(const std::vector<CommandEntity*>& entities) {
    CardContext& cards = _contexts->card();
    for (CommandEntity* command : entities) {
        command->isDestroyed(true);
        const Serialization::Models::CardState& state = command->recoveryCoach()->CardState;
        const ECardActivity activity = state.Activity;
        // A saved number can lie outside the enum, so it is tested before a card is touched. Free
        // passes the test but sets neither flag below.
        if (activity != ECardActivity::Active && activity != ECardActivity::Cooldown &&
            activity != ECardActivity::Free) {
            core::Log::Error(kTag, "Unknown card activity state = " + std::to_string(static_cast<int>(activity)) +
                                       " for card " + std::to_string(state.CardId) + "; not restored");
            continue;
        }
        CardEntity* card = ContextsExtensions::GetEntityWithId(cards, state.CardId);
        if (card == nullptr) {
            core::Log::Warning(kTag, "No card with id " + std::to_string(state.CardId) + " for a saved coach");
            continue;
        }

        if (activity == ECardActivity::Active) card->isActive(true);
        if (activity == ECardActivity::Cooldown) card->isCooldown(true);
        // The context is asked before the write: of two states saved as selected, the first finds
        // no selection and gets the flag, and the second gets false.
        card->isSelected(!cards.isSelected() && state.IsSelected);
        card->ReplaceTimer(state.EndTime);
    }
}

}  // namespace tindrel
