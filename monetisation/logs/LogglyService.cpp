/*
 * Runs the remote log for the life of the service: Initialize checks the settings, builds a
 * LogShipper and hooks it into the log, Tick keeps its secrets and network type current, and
 * Dispose unhooks and drains it. A null _shipper means shipping is off, and the other methods test
 * for that. The order within Initialize and Dispose decides which lines are shipped and how they
 * are masked.
 */
#include "monetisation/logs/LogglyService.h"

#include <sys/utsname.h>

#include <exception>
#include <utility>

#include "platform/core/PercentEncoding.h"
#include "platform/engine/IDeviceInfo.h"
#include "platform/engine/IReachability.h"
#include "platform/web/WebUrlPolicy.h"
#include "webapi/api/ValtorApi.h"
#include "webapi/settings/WebApiSettings.h"

namespace tindrel {

namespace {

constexpr std::string_view Tag = "LogglyService";

std::string_view NetworkType(engine::NetworkReachability reachability) {
    switch (reachability) {
        case engine::NetworkReachability::NotReachable: return "NoInternet";
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "CarrierData";
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return "LocalData";
    }
    return "NoInternet";
}

// The machine's own description; the host name is left out, as it often names its owner.
LogDevice ReadDevice(engine::IDeviceInfo& device) {
    LogDevice fields;
    fields.Os = device.PlatformName();
    utsname name{};
    // If uname fails, the version, model and cpu fields stay empty and shipping goes on without
    // them.
    if (::uname(&name) == 0) {
        fields.OsVersion = std::string(name.sysname) + " " + name.release;
        fields.DeviceModel = name.machine;
        fields.Cpu = name.machine;
    }
    return fields;
}

}  // namespace

LogglyService::LogglyService(std::shared_ptr<LogglySetting> setting, std::shared_ptr<web::IBlockingWebTransport> transport,
                             std::shared_ptr<engine::IDeviceInfo> device,
                             std::shared_ptr<engine::IReachability> reachability, std::shared_ptr<ValtorApi> api,
                             std::shared_ptr<WebApiSettings> webApiSettings, LogShipperLimits limits)
    : _setting(std::move(setting)),
      _transport(std::move(transport)),
      _device(std::move(device)),
      _reachability(std::move(reachability)),
      _api(std::move(api)),
      _webApiSettings(std::move(webApiSettings)),
      _limits(limits) {}

LogglyService::~LogglyService() { Dispose(); }

// A second call while shipping does nothing. After Dispose a call builds a new shipper, as a
// stopped one cannot start again.
void LogglyService::Initialize() {
    if (_shipper) return;
    if (_setting->Token().empty()) {
        core::Log::Info(Tag, "Remote logs are off: no intake token is set");
        return;
    }
    std::string address = _setting->address.empty() ? _webApiSettings->GetDomain() : _setting->address;
    // The path is appended directly, so an address ending in "/logs" must first become "/logs/";
    // one that already ends in a slash is left alone.
    if (!address.empty() && address.back() != '/') address.push_back('/');
    // Values in an address are percent-encoded, the token too.
    address += "inputs/" + core::PercentEncode(_setting->Token()) + "/tag/http";
    const web::WebUrlCheck check = web::CheckWebUrl(address);
    if (!check.Allowed) {
        core::Log::Error(Tag, "Remote logs are off: the intake address is refused: " + check.Error);
        return;
    }
    // The predicate holds its own shared pointer to the settings instead of this service, so it
    // stays valid for as long as the shipper does, and a changed block flag applies to the next
    // line.
    auto setting = _setting;
    _shipper = std::make_shared<LogShipper>(_transport, std::move(address), ReadDevice(*_device),
                                            [setting](LogType type) { return setting->IsLogTypeBlocked(type); },
                                            _limits);
    // The secrets are added before the sink is registered, so that the first line shipped already
    // finds them in the mask.
    _shipper->AddSecret(_setting->Token());
    _shipper->AddSecret(_webApiSettings->Key);
    try {
        _shipper->AddSecret(_device->DeviceUniqueIdentifier());
    } catch (const std::exception&) {
        // No id to read: none can be written either.
    }
    // Gives the shipper the current network type and login token before it can take a line.
    Tick();
    // Start comes before AddSink because the shipper refuses lines until it has started.
    _shipper->Start();
    _sinkId = core::Log::AddSink(_shipper);
}

void LogglyService::Tick() {
    if (!_shipper) return;
    const auto network = _reachability->InternetReachability();
    if (static_cast<int>(network) != _lastNetwork) {
        _shipper->SetNetworkType(NetworkType(network));
        _lastNetwork = static_cast<int>(network);
    }
    // Every frame: a line written just after a login must already find its token masked.
    std::string token = _api->Token();
    // Comparing with the last token spares the shipper's lock on most frames. After a logout an
    // empty token is remembered here but ignored by AddSecret, and earlier tokens stay known to
    // the shipper.
    if (token != _lastToken) {
        _shipper->AddSecret(token);
        _lastToken = std::move(token);
    }
}

void LogglyService::Dispose() {
    if (!_shipper) return;
    // Unhooked first, so that the log no longer feeds a shipper that is draining.
    core::Log::RemoveSink(_sinkId);
    // The counts are kept in _final, from which Counts answers once the shipper is gone.
    _final = _shipper->Stop();
    _shipper.reset();
    const auto dropped = _final.DroppedAtStop + _final.DroppedFull;
    // Logged after the sink is removed, so this line is not shipped itself. With 5 lines left at
    // stop and 7 refused by a full queue it says 12.
    if (dropped > 0) core::Log::Warning(Tag, std::to_string(dropped) + " log lines were not sent");
}

LogShipperCounts LogglyService::Counts() const { return _shipper ? _shipper->Counts() : _final; }

}  // namespace tindrel
