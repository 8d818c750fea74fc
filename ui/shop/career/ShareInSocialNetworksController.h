/*
 * Declares the controller of the sharing pop-up, built from a view, the signal bus, the player
 * profile and the clipboard. Initialize connects the buttons to the public handlers below, and
 * Dispose ends those subscriptions.
 */
#pragma once

#include <memory>
#include <string>

#include "foundation/settings/SocialNetworkType.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/shop/CareerViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

struct PlayerProfile;

namespace engine {
class IClipboard;
}  // namespace engine

// Shows the player's own referral link, copies it and asks the share service
// to share it on the network of the pressed button.
class ShareInSocialNetworksController final : public UiController<ShareInSocialNetworksView>,
                                              public di::IInitializable,
                                              public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<ShareInSocialNetworksView, di::SignalBus, PlayerProfile, engine::IClipboard>;

    // The parameters stand in the order of Deps; change both together.
    ShareInSocialNetworksController(std::shared_ptr<ShareInSocialNetworksView> view,
                                    std::shared_ptr<di::SignalBus> signalBus,
                                    std::shared_ptr<PlayerProfile> playerProfile,
                                    std::shared_ptr<engine::IClipboard> clipboard);

    int Order() const override { return 3; }
    void Initialize() override;
    void Dispose() override { _disposable.Dispose(); }

    void OnCopyClick();
    // Copies whatever it is given; OnCopyClick passes the profile's referral link.
    void CopyText(const std::string& text);
    void OnShareClick(SocialNetworkType socialNetworkType);
    void OnCloseClick();

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    // The profile itself rather than a copy of its link, so each press sees the link as it is
    // then.
    std::shared_ptr<PlayerProfile> _playerProfile;
    std::shared_ptr<engine::IClipboard> _clipboard;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
