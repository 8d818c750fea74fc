/*
 * Implements the referral interface over two shared objects, the signal bus and the player
 * profile, and holds no copy of the link.
 */
#pragma once

#include <memory>

#include "economy/account/IReferralSystemManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Hands the player's referral link to the sharing service.
class ReferralSystemManager final : public IReferralSystemManager {
public:
    using Deps = di::Inject<di::SignalBus, PlayerProfile>;

    ReferralSystemManager(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<PlayerProfile> playerProfile);

    void GetReferralIdLinkWhithoutPromt(int32_t socialNetworkType) override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    // Read at call time, so a link that reaches the profile after construction is still found.
    std::shared_ptr<PlayerProfile> _playerProfile;
};

}  // namespace tindrel
