#pragma once

#include <memory>
#include <string>

#include "monetisation/share/AShareInSocialNetworkManager.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

class IReferralSystemManager;
class ISocialNetworkShareSettings;
struct PlayerProfile;

namespace engine {
class IShareIntent;
class IUrlOpener;
}  // namespace engine

// The share address: the network's share page followed by the content as one
// percent-encoded value, so that a link holding '&', '#' or '?' stays the
// shared text and never adds parameters of its own to the share page.
std::string ShareAddress(const std::string& shareLinkBase, const std::string& content);

// Shares the player's own referral link: the referral manager answers a
// request with the link, and the answer opens the network's share page, or,
// for None, the phone's share sheet.
class ShareInSocialNetworkManagerAndroid final : public AShareInSocialNetworkManager,
                                                 public di::IInitializable,
                                                 public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, IReferralSystemManager, ISocialNetworkShareSettings, PlayerProfile,
                            engine::IUrlOpener, engine::IShareIntent>;

    ShareInSocialNetworkManagerAndroid(std::shared_ptr<di::SignalBus> signalBus,
                                       std::shared_ptr<IReferralSystemManager> referralSystemManager,
                                       std::shared_ptr<ISocialNetworkShareSettings> settings,
                                       std::shared_ptr<PlayerProfile> playerProfile,
                                       std::shared_ptr<engine::IUrlOpener> urlOpener,
                                       std::shared_ptr<engine::IShareIntent> shareIntent);

    void Initialize() override;
    void Dispose() override { _disposable.Dispose(); }

    void OnShareInSocailnetwork(SocialNetworkType socialNetworkType, ContentType contentType) override;
    void OnContentReady(SocialNetworkType socialNetworkType, const std::string& content) override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IReferralSystemManager> _referralSystemManager;
    std::shared_ptr<ISocialNetworkShareSettings> _settings;
    std::shared_ptr<PlayerProfile> _playerProfile;
    std::shared_ptr<engine::IUrlOpener> _urlOpener;
    std::shared_ptr<engine::IShareIntent> _shareIntent;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
