/*
 * Keeps the skills of one membership status applied at a time. A status id is looked up in the
 * bonus table, the stored undo action of the former status runs, a command entity carries the new
 * bonuses, and a new undo action is stored. Dispose runs that undo too, so the skills are switched
 * off with the service.
 */
#include "backend/membership/StatusGameplayBonusesService.h"

#include <string>
#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Command/CommandEntity.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "ecs/generated/Skill/SkillEntity.h"
#include "foundation/signals/SignalTokenValidationSuccess.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {
constexpr std::string_view kTag = "StatusGameplayBonusesService";
}

StatusGameplayBonusesService::StatusGameplayBonusesService(
    std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IHolder<MembershipId>> membershipIdHolder,
    std::shared_ptr<IStatusGameplayBonusesDatabase> bonusesDatabase, std::shared_ptr<Contexts> contexts)
    : _signalBus(std::move(signalBus)),
      _membershipIdHolder(std::move(membershipIdHolder)),
      _bonusesDatabase(std::move(bonusesDatabase)),
      _contexts(std::move(contexts)) {}

void StatusGameplayBonusesService::Initialize() {
    _subscription = _signalBus->Subscribe<SignalTokenValidationSuccess>(
        [this](const SignalTokenValidationSuccess& signal) { HandleStatus(signal.Reply.Membership); });
    // The holder may still be empty, and then the first validation signal applies the bonuses.
    if (auto held = _membershipIdHolder->GetObject()) HandleStatus(held->Id);
}

void StatusGameplayBonusesService::Dispose() {
    // Ending the subscription first keeps a signal from applying a new status after the undo.
    _subscription.Dispose();
    UndoPrevious();
}

void StatusGameplayBonusesService::HandleStatus(int32_t statusId) {
    // Repeated validations with an unchanged id stop here, so they create no second command.
    if (statusId == _previousStatusId) return;
    const StatusGameplayBonusVo* bonuses = nullptr;
    try {
        // The lookup comes before any change, so a throw leaves both the recorded id and the undo
        // action intact.
        bonuses = &_bonusesDatabase->GetById(statusId);
    } catch (const core::Exception& e) {
        core::Log::Error(kTag, std::string(e.what()) + "; the skills of status " + std::to_string(_previousStatusId) +
                                   " stay");
        return;
    }
    _previousStatusId = statusId;
    // If both statuses share a skill, undoing after the new one is applied would switch that skill
    // off again.
    UndoPrevious();

    _contexts->command().CreateEntity()->AddUseStatusSkills(*bonuses);
    // The ids and the context pointer are captured by value, so the undo needs neither the table
    // row nor this object.
    _disposableSkills = [contexts = _contexts, offline = bonuses->OfflineEarningSkillId,
                         income = bonuses->IncomeUnitSkillId]() {
        for (int32_t id : {offline, income}) {
            if (SkillEntity* skill = ContextsExtensions::GetEntityWithId(contexts->skill(), id)) skill->isApply(false);
        }
    };
}

void StatusGameplayBonusesService::UndoPrevious() {
    if (!_disposableSkills) return;
    // The action is moved out and the member emptied before it runs, so each undo runs once.
    auto undo = std::move(_disposableSkills);
    _disposableSkills = nullptr;
    undo();
}

}  // namespace tindrel
