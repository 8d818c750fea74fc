/*
 * Takes the referral link from the shared player profile and passes it on through the signal bus,
 * together with the network the caller chose.
 */
#include "economy/account/ReferralSystemManager.h"

#include <utility>

#include "foundation/signals/SignalReferralIdLink.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

ReferralSystemManager::ReferralSystemManager(std::shared_ptr<di::SignalBus> signalBus,
                                             std::shared_ptr<PlayerProfile> playerProfile)
    : _signalBus(std::move(signalBus)), _playerProfile(std::move(playerProfile)) {}

void ReferralSystemManager::GetReferralIdLinkWhithoutPromt(int32_t socialNetworkType) {
    if (_playerProfile->ReferralLink.empty()) return;
    // The number is cast as it stands, so callers must pass a SocialNetworkType value.
    _signalBus->Fire(
        SignalReferralIdLink(static_cast<SocialNetworkType>(socialNetworkType), _playerProfile->ReferralLink));
}

}  // namespace tindrel
