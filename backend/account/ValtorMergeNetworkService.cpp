/*
 * Requests the public address at start and keeps the parsed reply for the getters, which return
 * the default-constructed fields until a readable reply arrives.
 */
#include "backend/account/ValtorMergeNetworkService.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"

namespace tindrel {

void ValtorMergeNetworkService::Initialize() {
    _netRequestService->GetRequest(_urlSettings->IpGetRequest, [this](const std::string& body) { OnReply(body); },
                                   nullptr);
}

void ValtorMergeNetworkService::OnReply(const std::string& body) {
    // Parsing into a local keeps a half-read reply out of _externalIp.
    ExternalIPVo reply;
    try {
        json::FromText(body, reply);
    } catch (const std::exception&) {
        core::Log::Warning("ValtorMergeNetworkService", "The address lookup gave no readable answer");
        return;
    }
    std::replace(reply.ip.begin(), reply.ip.end(), '.', ',');
    _externalIp = std::move(reply);
    _hasExternalIP = true;
}

std::string ValtorMergeNetworkService::GetExternalIP() const {
    return _externalIp.ToString();
}

std::string ValtorMergeNetworkService::GetIp() const {
    // The dots are restored on a copy, since the stored form must keep its commas for
    // GetExternalIpEvent.
    std::string ip = _externalIp.ip;
    std::replace(ip.begin(), ip.end(), ',', '.');
    return ip;
}

std::map<std::string, std::any> ValtorMergeNetworkService::GetExternalIpEvent() const {
    // One entry: the country is the key, the comma form of the address the value.
    return {{_externalIp.country, std::any(_externalIp.ip)}};
}

}  // namespace tindrel
