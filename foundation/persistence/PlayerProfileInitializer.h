/*
 * Declares the start-up step that turns a loaded document into live game objects: factories make
 * the items, and the managers and the profile take them in. The document must be in the holder
 * before Initialize runs, because it is read there once and no load is started or awaited. Dispose
 * ends the one subscription that outlasts Initialize.
 */
#pragma once

#include <memory>

#include "foundation/interfaces/IBoxManager.h"
#include "foundation/interfaces/IItemFactories.h"
#include "foundation/interfaces/IOfferRewardService.h"
#include "foundation/interfaces/IProfileManager.h"
#include "foundation/persistence/ISkillRecoveryCommands.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/profile/RemoteProfile.h"
#include "foundation/serialization/models/PlayerMigratable.h"
#include "foundation/serialization/player/UnplacedSkills.h"
#include "foundation/utils/IHolder.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// Rebuilds the live profile from the loaded document when the game scene
// starts (execution order -100), then takes over the backend's profile data.
class PlayerProfileInitializer final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, RemoteProfile, ISkillRecoveryCommands, IHolder<PlayerMigratable>,
                            IProfileManager, IBoxManager, IOfferRewardService, IUnitFactory, IBoxFactory,
                            IUsableFactory, PlayerProfile, UnplacedSkills>;

    // The last argument may be left out when the object is built by hand, and it then gets a fresh
    // list of its own. Deps names the type as well, so the container supplies one.
    PlayerProfileInitializer(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<RemoteProfile> remoteProfile,
                             std::shared_ptr<ISkillRecoveryCommands> commands,
                             std::shared_ptr<IHolder<PlayerMigratable>> holder,
                             std::shared_ptr<IProfileManager> profileManager, std::shared_ptr<IBoxManager> boxManager,
                             std::shared_ptr<IOfferRewardService> offerRewardService,
                             std::shared_ptr<IUnitFactory> unitFactory, std::shared_ptr<IBoxFactory> boxFactory,
                             std::shared_ptr<IUsableFactory> usableFactory, std::shared_ptr<PlayerProfile> profile,
                             std::shared_ptr<UnplacedSkills> unplacedSkills = std::make_shared<UnplacedSkills>());

    void Initialize() override;
    void Dispose() override;

private:
    // Throws core::FormatException when the saved total earnings are not a whole number.
    // Initialize does not catch it, so the signal is then not fired and the remote data is not
    // cleared.
    void Deserialize(const PlayerMigratable& document);

    std::shared_ptr<di::SignalBus> _signalBus;
    // Read and then cleared by Initialize, so its data serves one start only.
    std::shared_ptr<RemoteProfile> _remoteProfile;
    std::shared_ptr<ISkillRecoveryCommands> _commands;
    // A null object in it means there is no save to rebuild from, which is not an error.
    std::shared_ptr<IHolder<PlayerMigratable>> _holder;
    std::shared_ptr<IProfileManager> _profileManager;
    std::shared_ptr<IBoxManager> _boxManager;
    std::shared_ptr<IOfferRewardService> _offerRewardService;
    std::shared_ptr<IUnitFactory> _unitFactory;
    std::shared_ptr<IBoxFactory> _boxFactory;
    std::shared_ptr<IUsableFactory> _usableFactory;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<UnplacedSkills> _unplacedSkills;
    // Set at the end of Initialize. Its callback holds a bare pointer to this object, so Dispose
    // has to run before the object is destroyed.
    rx::Disposable _referralSubscription;
};

}  // namespace tindrel
