/*
 * Declares the listener that links level-ups to board size: Initialize subscribes, OnLevelUp
 * appends what is missing, and Dispose ends the subscription.
 */
#pragma once

#include <memory>

#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

class HangarsManager;

// A level-up brings the board up to the new level's minimum number of slots.
class HangarsLevelManager final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, PlayerProfile, HangarsManager>;

    HangarsLevelManager(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<PlayerProfile> profile,
                        std::shared_ptr<HangarsManager> manager);

    void Initialize() override;
    void Dispose() override;

private:
    // Takes the level from the profile, not from the signal, so the profile must already hold the
    // new level when the signal fires.
    void OnLevelUp();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<HangarsManager> _manager;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
