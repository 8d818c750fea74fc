#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "ecs/generated/ContextsFwd.h"
#include "foundation/content/skills/IStatusGameplayBonusesDatabase.h"
#include "foundation/records/MembershipId.h"
#include "foundation/utils/IHolder.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

class IStatusGameplayBonusesService {
public:
    virtual ~IStatusGameplayBonusesService() = default;
};

// Gives the player the two gameplay skills of the membership status (through a
// UseStatusSkills command) and takes the previous status's two off when the
// status changes. It starts from the id already held, so the bonuses apply
// before the scene's first validation answers. An id the bonus table does not
// hold is logged and the skills of the previous status stay.
class StatusGameplayBonusesService final : public IStatusGameplayBonusesService,
                                           public di::IInitializable,
                                           public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, IHolder<MembershipId>, IStatusGameplayBonusesDatabase, Contexts>;

    StatusGameplayBonusesService(std::shared_ptr<di::SignalBus> signalBus,
                                 std::shared_ptr<IHolder<MembershipId>> membershipIdHolder,
                                 std::shared_ptr<IStatusGameplayBonusesDatabase> bonusesDatabase,
                                 std::shared_ptr<Contexts> contexts);

    void Initialize() override;
    void Dispose() override;

private:
    void HandleStatus(int32_t statusId);
    void UndoPrevious();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IHolder<MembershipId>> _membershipIdHolder;
    std::shared_ptr<IStatusGameplayBonusesDatabase> _bonusesDatabase;
    std::shared_ptr<Contexts> _contexts;
    int32_t _previousStatusId = -1;
    std::function<void()> _disposableSkills;
    rx::Disposable _subscription;
};

}  // namespace tindrel
