#pragma once

#include <string>

#include "webapi/settings/WebApiSettingsEnums.h"
#include "platform/json/Fields.h"

namespace tindrel {

// One platform's backend domains. A domain is a URL prefix used verbatim
// (scheme, host, base path and the trailing separator).
class DomainSettings {
public:
    DomainSettings() = default;
    DomainSettings(EPlatformType platform, std::string productionDomain, std::string developDomain,
                   std::string testDomain);

    EPlatformType Platform() const { return _platform; }
    // ArgumentOutOfRangeException for a value outside the three launch types.
    const std::string& GetDomain(LaunchType launchType) const;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("_platform", &DomainSettings::_platform),
                            json::Field("_productionDomain", &DomainSettings::_productionDomain),
                            json::Field("_developDomain", &DomainSettings::_developDomain),
                            json::Field("_testDomain", &DomainSettings::_testDomain));
    }

private:
    EPlatformType _platform = EPlatformType::Android;
    std::string _productionDomain;
    std::string _developDomain;
    std::string _testDomain;
};

}  // namespace tindrel
