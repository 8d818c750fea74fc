#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ecs/generated/ContextsFwd.h"
#include "ecs/generated/Parameter/ParameterEntity.h"
#include "economy/offline/IOfflineEarningService.h"
#include "economy/parameters/IBonusCatService.h"
#include "foundation/content/economy/IIncomeSettings.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/di/Fwd.h"
#include "platform/ecs/EntityHandle.h"
#include "platform/ecs/Group.h"

namespace tindrel {

// Fast-forwards the track over a span of time away: the span is cut where each
// timed skill runs out, each piece earns at the rate in force, and the sum is
// scaled by the offline-earning parameter.
class OfflineEarningService final : public IOfflineEarningService, public di::IInitializeAfterGameLoad {
public:
    using Deps = di::Inject<di::SignalBus, Contexts, IBonusCatService, IIncomeSettings>;

    OfflineEarningService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<Contexts> contexts,
                          std::shared_ptr<IBonusCatService> bonusCatService,
                          std::shared_ptr<IIncomeSettings> incomeSettings);

    Currency FastForward(int64_t seconds, PlayerProfile& profile) override;

    void InitializeAfterLoad() override;
    void Dispose() override {}

private:
    // The running timed skill with the least time left; ties keep the earlier one.
    static SkillEntity* GetMinimumTimeLeftSkill(const std::vector<SkillEntity*>& skills);
    mpz_class GetCatsEarningsPerSeconds(const PlayerProfile& profile) const;

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<IBonusCatService> _bonusCatService;
    std::shared_ptr<IIncomeSettings> _incomeSettings;
    ecs::Group<SkillEntity>& _activeSkillsGroup;
    std::vector<SkillEntity*> _activeSkillsBuffer;
    ecs::EntityHandle<ParameterEntity> _offlineEarningParameter;
};

}  // namespace tindrel
