/*
 * Picks the backend domain for the configured platform and launch type, and returns it only once
 * the URL policy allows it; a refused domain and a missing row both end in an exception.
 */
#include "webapi/settings/WebApiSettings.h"

#include "platform/core/Exceptions.h"
#include "platform/web/WebUrlPolicy.h"

namespace tindrel {

namespace {

std::string_view PlatformName(EPlatformType platform) {
    switch (platform) {
        case EPlatformType::Android: return "Android";
        case EPlatformType::iOS: return "iOS";
    }
    return "Unknown";
}

}  // namespace

std::string WebApiSettings::GetDomain() const {
    for (const DomainSettings& row : _domainSettings) {
        // The first matching row decides: if its domain is refused, the throw below ends the
        // search and later rows of that platform are not tried.
        if (row.Platform() != _platform) continue;
        const std::string& domain = row.GetDomain(_launchType);
        web::WebUrlCheck check = web::CheckWebUrl(domain);
        if (!check.Allowed) {
            throw core::InvalidOperationException("[WebApiSettings] The backend domain is refused: " + check.Error);
        }
        return domain;
    }
    throw core::InvalidOperationException("[WebApiSettings] There is no domain settings for " +
                                          std::string(PlatformName(_platform)) + " build traget group!");
}

}  // namespace tindrel
