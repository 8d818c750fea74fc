/*
 * Translates between deep links and the typed data they carry, in both directions. An incoming
 * link is checked for size, cut at its query, unescaped and parsed, and then published through the
 * holder. An outgoing one is built by LongLink in the form that OnLinkReceived reads, then sent to
 * the links service for shortening. Answers pass through a main thread queue that the manager's
 * tick empties, so no callback runs without ticks.
 */
#include "monetisation/share/DynamicLinksManager.h"

#include <exception>
#include <optional>
#include <utility>

#include "backend/account/DynamicLinkDataVo.h"
#include "foundation/content/settings/IDynamicLinkSettings.h"
#include "foundation/content/settings/UrlSettings.h"
#include "platform/core/Log.h"
#include "platform/core/PercentEncoding.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/JsonText.h"
#include "platform/sdk/dynamiclinks/IDynamicLinksSdk.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "DynamicLinksManager";

}  // namespace

DynamicLinksManager::DynamicLinksManager(std::shared_ptr<sdk::IDynamicLinksSdk> sdk,
                                         std::shared_ptr<IDynamicLinkDataHolder> holder,
                                         std::shared_ptr<IDynamicLinkSettings> settings,
                                         std::shared_ptr<UrlSettings> urlSettings)
    : _sdk(std::move(sdk)),
      _holder(std::move(holder)),
      _settings(std::move(settings)),
      _urlSettings(std::move(urlSettings)) {}

void DynamicLinksManager::Initialize() {
    _subscription = _sdk->LinkReceived().Subscribe([this](const std::string& url) { OnLinkReceived(url); });
}

// The link carries the player's referral data: the log tells that one came,
// its size and its type, never the address or the payload.
void DynamicLinksManager::OnLinkReceived(const std::string& url) {
    core::Log::Info(Tag, "Received dynamic link of " + std::to_string(url.size()) + " bytes");
    // The limit itself is still accepted: a link of 16384 bytes is read, one of 16385 is dropped
    // before any decoding work.
    if (url.size() > MaxLinkBytes) {
        core::Log::Warning(Tag, "The dynamic link is too long to read: ignored");
        return;
    }
    const std::size_t query = url.find('?');
    // The payload is all that follows the first '=' after the first '?', and the parameter's name
    // is not compared. In "x?param=%7B" the '?' is at 1 and the '=' at 7, so decoding starts at 8.
    // Without a '?' the search for '=' is skipped, and one check below covers both cases.
    const std::size_t equals = query == std::string::npos ? std::string::npos : url.find('=', query);
    if (equals == std::string::npos) {
        core::Log::Warning(Tag, "The dynamic link carries no payload: ignored");
        return;
    }
    DynamicLinkDataVo data;
    // Decoding and parsing both work on outside text and may throw. Catching here keeps the error
    // from the link source, and the holder keeps its earlier value.
    try {
        json::FromText(core::PercentDecode(std::string_view(url).substr(equals + 1)), data);
    } catch (const std::exception& error) {
        core::Log::Warning(Tag, std::string("The dynamic link's payload is unreadable: ignored (") + error.what() + ")");
        return;
    }
    core::Log::Info(Tag, "Received dynamic link type " + std::to_string(static_cast<int>(data.Type)) + ", data of " +
                             std::to_string(data.Data.size()) + " bytes");
    // The notification is forced so that opening the same link twice is announced twice, even
    // though the value has not changed.
    _holder->DynamicLinkData().SetValueAndForceNotify(std::optional<DynamicLinkDataVo>(data));
}

std::string DynamicLinksManager::LongLink(EDynamicLinkDataType type, const json::Json& payload) const {
    DynamicLinkDataVo link;
    link.Type = type;
    // The payload is dumped to text first and stored as a string inside the link's JSON, so a
    // reader parses twice: once for the link, once for Data.
    link.Data = json::Dump(payload);
    return _urlSettings->SiteLink + "?param=" + core::PercentEncode(json::ToText(link));
}

void DynamicLinksManager::GenerateDynamicLink(EDynamicLinkDataType type, const json::Json& payload,
                                              std::function<void(const std::string&)> callback) {
    sdk::ShortLinkRequest request;
    request.LongLink = LongLink(type, payload);
    request.DomainUriPrefix = _settings->DynamicLinkDomain();
    request.IosBundleId = _settings->IOsParametersBundleId();
    request.AndroidPackageName = _settings->AndroidParametersPackageName();
    // A type without preview settings gives null, and the request's preview fields then keep their
    // defaults.
    if (const SocialMetaTagParametersVo* preview = _settings->GetSocialMetaTagParameters(type)) {
        request.Title = preview->Title;
        request.Description = preview->Description;
        request.ImageUrl = preview->ImageUrl;
    }
    // The answer may come on the service's own thread: it is logged there and
    // handed on in the manager's next tick, on the main thread. An answer after
    // the manager has gone is dropped with its queue.
    _sdk->GetShortLinkAsync(request, [queue = std::weak_ptr<core::MainThreadQueue>(_mainThread),
                                      callback = std::move(callback)](sdk::ShortLinkResult result) {
        // Stays empty after a cancelled or failed request, so the caller is still called and can
        // tell that no link came.
        std::string shortLink;
        if (result.Status == sdk::ShortLinkStatus::Cancelled) {
            core::Log::Error(Tag, "GetShortLinkAsync was canceled.");
        } else if (result.Status == sdk::ShortLinkStatus::Failed) {
            core::Log::Error(Tag, "GetShortLinkAsync encountered an error: " + result.Error);
        } else {
            core::Log::Info(Tag, "Generated short link " + result.ShortLink);
            shortLink = result.ShortLink;
        }
        if (!callback) return;
        // The task holds its own copies of the callback and the text, because it runs after this
        // answer handler has returned.
        if (auto mainThread = queue.lock()) mainThread->Post([callback, shortLink] { callback(shortLink); });
    });
}

}  // namespace tindrel
