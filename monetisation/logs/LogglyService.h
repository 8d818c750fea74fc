#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "monetisation/logs/LogShipper.h"
#include "monetisation/logs/LogglySetting.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace tindrel::engine {
class IDeviceInfo;
class IReachability;
}  // namespace tindrel::engine

namespace tindrel {

class ValtorApi;
class WebApiSettings;

class ILogglyService {
public:
    virtual ~ILogglyService() = default;
};

// Ships every line of the log to the log intake at <address>inputs/<token>/tag/http,
// from its initialisation to its disposal. Off (logged once) without a token or
// with an address the web layer refuses (plain http off this machine). The
// client's secrets (the intake token, the application key, the device id and
// every login token of the run) are masked in every line; disposal drains what
// is queued within a bounded time and drops the rest.
class LogglyService final : public ILogglyService,
                            public di::IInitializable,
                            public di::ITickable,
                            public di::IDisposeHook {
public:
    using Interfaces = di::Types<ILogglyService>;
    using Deps = di::Inject<LogglySetting, web::IBlockingWebTransport, engine::IDeviceInfo, engine::IReachability,
                            ValtorApi, WebApiSettings>;

    LogglyService(std::shared_ptr<LogglySetting> setting, std::shared_ptr<web::IBlockingWebTransport> transport,
                  std::shared_ptr<engine::IDeviceInfo> device, std::shared_ptr<engine::IReachability> reachability,
                  std::shared_ptr<ValtorApi> api, std::shared_ptr<WebApiSettings> webApiSettings,
                  LogShipperLimits limits = {});
    ~LogglyService() override;

    void Initialize() override;
    // Picks up a new login token and the network type, on the main thread.
    void Tick() override;
    void Dispose() override;

    bool IsShipping() const { return _shipper != nullptr; }
    LogShipperCounts Counts() const;

private:
    std::shared_ptr<LogglySetting> _setting;
    std::shared_ptr<web::IBlockingWebTransport> _transport;
    std::shared_ptr<engine::IDeviceInfo> _device;
    std::shared_ptr<engine::IReachability> _reachability;
    std::shared_ptr<ValtorApi> _api;
    std::shared_ptr<WebApiSettings> _webApiSettings;
    LogShipperLimits _limits;
    std::shared_ptr<LogShipper> _shipper;
    int _sinkId = 0;
    std::string _lastToken;
    int _lastNetwork = -1;
    LogShipperCounts _final;
};

}  // namespace tindrel
