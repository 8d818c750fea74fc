/*
 * Wires the sharing pop-up once, in Initialize: close goes back a window, copy writes to the
 * clipboard and each share button sends a signal with its own network. The link is kept in the
 * shared player profile, not here.
 */
#include "ui/shop/career/ShareInSocialNetworksController.h"

#include <utility>

#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalShareInSocialNetwork.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/IClipboard.h"

namespace tindrel {

ShareInSocialNetworksController::ShareInSocialNetworksController(std::shared_ptr<ShareInSocialNetworksView> view,
                                                                 std::shared_ptr<di::SignalBus> signalBus,
                                                                 std::shared_ptr<PlayerProfile> playerProfile,
                                                                 std::shared_ptr<engine::IClipboard> clipboard)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _playerProfile(std::move(playerProfile)),
      _clipboard(std::move(clipboard)) {}

void ShareInSocialNetworksController::Initialize() {
    _disposable += SubscribeClick(View->Close, [this] { OnCloseClick(); });
    _disposable += SubscribeClick(View->CopyLink, [this] { OnCopyClick(); });
    for (const ShareButton& share : View->ShareButtons) {
        // Copied out so the handler captures a plain value and does not depend on the list element
        // after the loop.
        const SocialNetworkType type = share.SocialNetworkType;
        _disposable += SubscribeClick(*share.Button, [this, type] { OnShareClick(type); });
    }
    // Written once: a link that arrives later shows from the next game scene on.
    if (!_playerProfile->ReferralLink.empty()) View->ReferralCode->SetText(_playerProfile->ReferralLink);
}

// The profile is read at the press, so a link that arrived after Initialize is copied even though
// the label does not show it.
void ShareInSocialNetworksController::OnCopyClick() { CopyText(_playerProfile->ReferralLink); }

void ShareInSocialNetworksController::CopyText(const std::string& text) { _clipboard->SetText(text); }

void ShareInSocialNetworksController::OnShareClick(SocialNetworkType socialNetworkType) {
    // The signal names the network and the kind of content but not the link, so the receiver has
    // to obtain that itself.
    _signalBus->Fire(SignalShareInSocialNetwork(socialNetworkType, ContentType::ReferralLink));
}

void ShareInSocialNetworksController::OnCloseClick() { _signalBus->Fire(SignalWindowBack()); }

}  // namespace tindrel
