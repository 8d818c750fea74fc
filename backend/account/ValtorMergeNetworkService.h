#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "backend/account/NetRequestService.h"
#include "foundation/content/settings/UrlSettings.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "foundation/settings/ExternalIPVo.h"

namespace tindrel {

class IValtorMergeNetworkService {
public:
    virtual ~IValtorMergeNetworkService() = default;
    virtual bool IsInternetConnection() const = 0;
    virtual bool HasExternalIP() const = 0;
    virtual std::string GetExternalIP() const = 0;
    virtual std::string GetIp() const = 0;
    virtual std::map<std::string, std::any> GetExternalIpEvent() const = 0;
};

// The player's public address, looked up once per game scene; kept with commas
// in place of dots (the form the analytics events carry), handed out with dots.
// A failed or unreadable lookup leaves no address known.
class ValtorMergeNetworkService final : public IValtorMergeNetworkService, public di::IInitializable {
public:
    using Deps = di::Inject<INetRequestService, UrlSettings>;

    ValtorMergeNetworkService(std::shared_ptr<INetRequestService> netRequestService,
                              std::shared_ptr<UrlSettings> urlSettings)
        : _netRequestService(std::move(netRequestService)), _urlSettings(std::move(urlSettings)) {}

    bool IsInternetConnection() const override { return false; }
    bool HasExternalIP() const override { return _hasExternalIP; }
    std::string GetExternalIP() const override;
    std::string GetIp() const override;
    std::map<std::string, std::any> GetExternalIpEvent() const override;

    void Initialize() override;

private:
    void OnReply(const std::string& body);

    std::shared_ptr<INetRequestService> _netRequestService;
    std::shared_ptr<UrlSettings> _urlSettings;
    ExternalIPVo _externalIp;
    bool _hasExternalIP = false;
};

}  // namespace tindrel
