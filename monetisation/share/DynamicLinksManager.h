#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/settings/EDynamicLinkDataType.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/json/Json.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

class IDynamicLinkDataHolder;
class IDynamicLinkSettings;
struct UrlSettings;

namespace sdk {
class IDynamicLinksSdk;
}  // namespace sdk

class IDynamicLinksManager {
public:
    virtual ~IDynamicLinksManager() = default;
    // Builds a deep link of the type carrying the payload and hands its short
    // form to `callback` on the main thread; an empty text when none came.
    virtual void GenerateDynamicLink(EDynamicLinkDataType type, const json::Json& payload,
                                     std::function<void(const std::string&)> callback) = 0;
};

// Reads the payload of each deep link that opens the game into the holder the
// game scene's dispatcher watches, and builds such links. The short links the
// service answers on its own thread reach their callers in the manager's tick.
class DynamicLinksManager final : public IDynamicLinksManager,
                                  public di::IInitializable,
                                  public di::ITickable,
                                  public di::IDisposeHook {
public:
    using Deps = di::Inject<sdk::IDynamicLinksSdk, IDynamicLinkDataHolder, IDynamicLinkSettings, UrlSettings>;

    // A longer link is not read: no real deep link comes near it.
    static constexpr std::size_t MaxLinkBytes = 16 * 1024;

    DynamicLinksManager(std::shared_ptr<sdk::IDynamicLinksSdk> sdk, std::shared_ptr<IDynamicLinkDataHolder> holder,
                        std::shared_ptr<IDynamicLinkSettings> settings, std::shared_ptr<UrlSettings> urlSettings);

    void Initialize() override;
    // Hands on the short links answered since the last tick.
    void Tick() override { _mainThread->RunPending(); }
    void Dispose() override { _subscription.Dispose(); }

    void GenerateDynamicLink(EDynamicLinkDataType type, const json::Json& payload,
                             std::function<void(const std::string&)> callback) override;

    // The long link before shortening: the site address, "?param=" and the link JSON, escaped.
    std::string LongLink(EDynamicLinkDataType type, const json::Json& payload) const;
    void OnLinkReceived(const std::string& url);

private:
    std::shared_ptr<sdk::IDynamicLinksSdk> _sdk;
    std::shared_ptr<IDynamicLinkDataHolder> _holder;
    std::shared_ptr<IDynamicLinkSettings> _settings;
    std::shared_ptr<UrlSettings> _urlSettings;
    std::shared_ptr<core::MainThreadQueue> _mainThread = std::make_shared<core::MainThreadQueue>("DynamicLinksManager");
    rx::Disposable _subscription;
};

}  // namespace tindrel
