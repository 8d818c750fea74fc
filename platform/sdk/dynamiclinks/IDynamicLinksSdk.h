#pragma once

#include <functional>
#include <string>

#include "platform/rx/IObservable.h"

namespace tindrel::sdk {

// What the outside dynamic-link service is asked to shorten.
struct ShortLinkRequest {
    std::string LongLink;
    std::string DomainUriPrefix;
    std::string IosBundleId;
    std::string AndroidPackageName;
    // The preview a shared link shows; empty without one.
    std::string Title;
    std::string Description;
    std::string ImageUrl;
};

enum class ShortLinkStatus { Completed, Cancelled, Failed };

struct ShortLinkResult {
    ShortLinkStatus Status = ShortLinkStatus::Failed;
    std::string ShortLink;
    std::string Error;
};

// The outside dynamic-link service: the links that open the game, and short links.
class IDynamicLinksSdk {
public:
    virtual ~IDynamicLinksSdk() = default;

    // Each link that opened the game, its whole address as received.
    virtual const rx::IObservable<std::string>& LinkReceived() const = 0;
    // Asks for a short link with the short path form; `done` runs once, on any thread.
    virtual void GetShortLinkAsync(const ShortLinkRequest& request, std::function<void(ShortLinkResult)> done) = 0;
};

}  // namespace tindrel::sdk
