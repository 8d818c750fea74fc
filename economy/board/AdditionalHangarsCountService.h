/*
 * Declares the service that fits the board's slot count to the level and the AdditionalHangars
 * parameter. Direct requests and the signal of an emptied slot both end in CheckNeedHangar, which
 * compares the board with the target. A surplus that cannot go yet is kept as a waiting state,
 * made of a flag and a subscription.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "economy/board/IAdditionalHangarsCountService.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/generated/Parameter/ParameterEntity.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/ecs/EntityHandle.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

class HangarsManager;

// Adds slots when the AdditionalHangars parameter grows; when it shrinks, removes
// surplus slots one free slot at a time, waiting for the player to free slots
// rather than destroying items.
class AdditionalHangarsCountService final : public IAdditionalHangarsCountService,
                                            public di::IInitializable,
                                            public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, Contexts, HangarsManager, PlayerProfile>;

    AdditionalHangarsCountService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<Contexts> contexts,
                                  std::shared_ptr<HangarsManager> hangarsManager,
                                  std::shared_ptr<PlayerProfile> profile);

    void Initialize() override;
    void Dispose() override;

    void AdditionalHangarInitialize() override;
    void SetAdditionalHangars(int32_t amount) override;
    // Holds back the reaction to emptied slots, not direct calls such as SetAdditionalHangars.
    void SetSuspended(bool isSuspended) override;

    bool IsWaiting() const { return _deletingHanagrs; }

private:
    int32_t CurrentExtra() const;
    void CheckNeedHangar(int32_t extra);
    // Expects the index of a slot that is not busy, which receives the last slot's item if there
    // is one.
    void RemoveHangar(int32_t free);
    void OnDeletedExcessHangars();
    void StopWaiting();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<HangarsManager> _hangarsManager;
    std::shared_ptr<PlayerProfile> _profile;
    rx::CompositeDisposable _disposable;
    ecs::EntityHandle<ParameterEntity> _additionalHangarsEntity;
    bool _deletingHanagrs = false;
    bool _isSuspended = false;
    // Held while _deletingHanagrs is true; StopWaiting and Dispose end both.
    rx::Disposable _waitSubscription;
};

}  // namespace tindrel
