#include "monetisation/share/ShareInSocialNetworkManager.h"

#include <exception>
#include <utility>

#include "economy/account/IReferralSystemManager.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/settings/ISocialNetworkShareSettings.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalReferralIdLink.h"
#include "foundation/signals/SignalShareInSocialNetwork.h"
#include "platform/core/Log.h"
#include "platform/core/PercentEncoding.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/IShareIntent.h"
#include "platform/engine/IUrlOpener.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "ShareInSocialNetworkManager";

}  // namespace

// The content may arrive escaped already: it is unescaped once and escaped
// again as a whole, so it is neither escaped twice nor left raw. Content that
// does not unescape is escaped as it stands.
std::string ShareAddress(const std::string& shareLinkBase, const std::string& content) {
    // Only %XX escapes are undone: a '+' in a link is a plus, not a blank.
    std::string escapedPlus;
    for (char c : content) {
        if (c == '+') {
            escapedPlus += "%2B";
        } else {
            escapedPlus.push_back(c);
        }
    }
    std::string plain;
    try {
        plain = core::PercentDecode(escapedPlus);
    } catch (const std::exception&) {
        plain = content;
    }
    return shareLinkBase + core::PercentEncode(plain);
}

ShareInSocialNetworkManagerAndroid::ShareInSocialNetworkManagerAndroid(
    std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IReferralSystemManager> referralSystemManager,
    std::shared_ptr<ISocialNetworkShareSettings> settings, std::shared_ptr<PlayerProfile> playerProfile,
    std::shared_ptr<engine::IUrlOpener> urlOpener, std::shared_ptr<engine::IShareIntent> shareIntent)
    : _signalBus(std::move(signalBus)),
      _referralSystemManager(std::move(referralSystemManager)),
      _settings(std::move(settings)),
      _playerProfile(std::move(playerProfile)),
      _urlOpener(std::move(urlOpener)),
      _shareIntent(std::move(shareIntent)) {}

void ShareInSocialNetworkManagerAndroid::Initialize() {
    _disposable += SubscribeTotal<SignalShareInSocialNetwork>(
        *_signalBus, Tag, [this](const SignalShareInSocialNetwork& signal) {
            OnShareInSocailnetwork(signal.SocialNetworkType, signal.ContentType);
        });
    _disposable += SubscribeTotal<SignalReferralIdLink>(*_signalBus, Tag, [this](const SignalReferralIdLink& signal) {
        OnContentReady(signal.SocialNetworkType, signal.Link);
    });
}

void ShareInSocialNetworkManagerAndroid::OnShareInSocailnetwork(SocialNetworkType socialNetworkType,
                                                                ContentType contentType) {
    if (contentType == ContentType::ReferralLink) {
        _referralSystemManager->GetReferralIdLinkWhithoutPromt(static_cast<int32_t>(socialNetworkType));
        return;
    }
    OnContentReady(socialNetworkType, _settings->GetContent(contentType));
}

// The share page is looked up first, for None too, so a table without it fails
// the same way for every network.
void ShareInSocialNetworkManagerAndroid::OnContentReady(SocialNetworkType socialNetworkType,
                                                        const std::string& content) {
    const std::string address = ShareAddress(_settings->GetBaseUrl(socialNetworkType), content);
    if (socialNetworkType == SocialNetworkType::None) {
        engine::ShareRequest request;
        request.Subject = "Tindrel";
        request.Text = _playerProfile->ReferralLink;
        request.ChooserTitle = "Share to:";
        _shareIntent->Share(request);
        return;
    }
    if (!_urlOpener->OpenURL(address)) core::Log::Warning(Tag, "The share page was not opened");
}

}  // namespace tindrel
