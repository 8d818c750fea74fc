#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "webapi/settings/DomainSettings.h"
#include "webapi/settings/WebApiSettingsEnums.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The application's identity at the backend and where the backend is. Read
// from the "WebApi/WebApiSettings" asset; the key is a secret and comes from
// the run-time settings, never from the committed asset.
struct WebApiSettings {
    std::int32_t AppId = 0;
    std::string Key;
    LaunchType _launchType = LaunchType::Production;
    EPlatformType _platform = EPlatformType::Android;
    std::vector<DomainSettings> _domainSettings;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("AppId", &WebApiSettings::AppId), json::Field("Key", &WebApiSettings::Key),
                            json::Field("_launchType", &WebApiSettings::_launchType),
                            json::Field("_platform", &WebApiSettings::_platform),
                            json::Field("_domainSettings", &WebApiSettings::_domainSettings));
    }

    // The first row of the configured platform, at the configured launch type.
    // Fails when no row serves the platform, and when the domain would send the
    // key and token in clear: it must be https unless it is this machine.
    std::string GetDomain() const;
};

}  // namespace tindrel
