/*
 * Computes what the working units earn over a span of seconds while timed skills may run out.
 * FastForward takes the skill with the least time left, adds a segment at the current rate,
 * removes the skill if it ran out and has the parameters recalculated before the next segment.
 * What remains once no timed skill is left is earned in one piece. InitializeAfterLoad must have
 * found the offline-earning parameter first, as its multiplier scales the total.
 */
#include "economy/offline/OfflineEarningService.h"

#include <algorithm>
#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "economy/offline/EarningUtils.h"
#include "foundation/numbers/BigDecimal.h"
#include "foundation/signals/SignalRemoveSkill.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {
constexpr std::string_view kTag = "OfflineEarningService";
}

// The group is taken from the member _contexts, because the argument has already been moved from.
// _contexts is declared ahead of the group and so is initialized first.
OfflineEarningService::OfflineEarningService(std::shared_ptr<di::SignalBus> signalBus,
                                             std::shared_ptr<Contexts> contexts,
                                             std::shared_ptr<IBonusCatService> bonusCatService,
                                             std::shared_ptr<IIncomeSettings> incomeSettings)
    : _signalBus(std::move(signalBus)),
      _contexts(std::move(contexts)),
      _bonusCatService(std::move(bonusCatService)),
      _incomeSettings(std::move(incomeSettings)),
      _activeSkillsGroup(_contexts->skill().GetGroup(
          SkillMatcher::AllOf({SkillMatcher::Id(), SkillMatcher::Apply(), SkillMatcher::Timer(),
                               SkillMatcher::TimerTimeLeft()})
              .NoneOf({SkillMatcher::Destroyed()}))) {}

void OfflineEarningService::InitializeAfterLoad() {
    ParameterEntity* parameter =
        ContextsExtensions::GetEntityWithType(_contexts->parameter(), EParameterType::OfflineEarning);
    // Failing at load brings a missing parameter to light before any earnings are computed.
    if (parameter == nullptr) {
        throw core::InvalidOperationException("[OfflineEarningService] There is no OfflineEarning parameter");
    }
    _offlineEarningParameter = ecs::EntityHandle<ParameterEntity>(parameter);
}

// Take 100 seconds, one skill with 40 left, 10 coins per second with it and 5 without: 40 * 10 +
// 60 * 5 = 700, and a multiplier of 0.5 makes it 350. It changes the game state, since expired
// skills are removed, so a repeated call may give another result. A span of zero or less earns
// nothing.
Currency OfflineEarningService::FastForward(int64_t seconds, PlayerProfile& profile) {
    ParameterEntity* parameter = _offlineEarningParameter.Get();
    if (parameter == nullptr) {
        throw core::InvalidOperationException("[OfflineEarningService] The parameters are not loaded");
    }
    BigDecimal total = BigDecimal::Zero;
    int64_t remaining = seconds;
    // A skill is taken off once; one the skill service failed to take out of the
    // group is passed over, so the loop always ends.
    std::vector<SkillEntity*> expired;
    while (remaining > 0) {
        _activeSkillsGroup.GetEntities(_activeSkillsBuffer);
        std::erase_if(_activeSkillsBuffer, [&](SkillEntity* skill) {
            return std::find(expired.begin(), expired.end(), skill) != expired.end();
        });
        SkillEntity* skill = GetMinimumTimeLeftSkill(_activeSkillsBuffer);
        if (skill == nullptr) break;

        // A negative time left counts as zero; otherwise the subtraction below would lengthen the
        // remaining span.
        const int64_t timeLeft = std::max<int64_t>(skill->timerTimeLeft()->Seconds, 0);
        int64_t segment = remaining;
        bool isExpired = false;
        // A skill that ends exactly with the span is not expired here: the segment takes all that
        // remains and the skill stays applied.
        if (timeLeft < remaining) {
            segment = timeLeft;
            isExpired = true;
        }
        remaining -= segment;
        total = total + BigDecimal(mpz_class(GetCatsEarningsPerSeconds(profile) * segment));

        if (isExpired) {
            expired.push_back(skill);
            _signalBus->Fire(SignalRemoveSkill(skill));
            const std::vector<SkillEntity*> stillActive = _activeSkillsGroup.GetEntities();
            if (std::ranges::find(stillActive, skill) != stillActive.end()) {
                core::Log::Error(kTag, "A skill that ran out is still applied after its removal");
            }
            // Runs after the removal and before the next segment, so that the following rate can
            // reflect the loss of the skill.
            _bonusCatService->RecalculateParameters();
        }
    }
    if (remaining > 0) total = total + BigDecimal(mpz_class(GetCatsEarningsPerSeconds(profile) * remaining));
    // The fraction is cut once, after scaling, rather than for each segment.
    return Currency(ECurrencyType::Soft, (total * parameter->multiplier()->Value).GetWholePart());
}

// Returns null for an empty list, which ends the loop in FastForward.
SkillEntity* OfflineEarningService::GetMinimumTimeLeftSkill(const std::vector<SkillEntity*>& skills) {
    SkillEntity* minimum = nullptr;
    for (SkillEntity* skill : skills) {
        if (minimum == nullptr || skill->timerTimeLeft()->Seconds < minimum->timerTimeLeft()->Seconds) minimum = skill;
    }
    return minimum;
}

// Counts the working units only, unlike the time-warp figure, which takes all units of the
// profile. The rate is computed anew for each segment, so changed unit parameters take effect.
mpz_class OfflineEarningService::GetCatsEarningsPerSeconds(const PlayerProfile& profile) const {
    std::vector<std::shared_ptr<Unit>> units;
    for (const auto& workingUnit : profile.WorkingUnits) units.push_back(workingUnit->Unit);
    return EarningUtils::GetEarningsPerSecond(units, _incomeSettings->LapDistance());
}

}  // namespace tindrel
