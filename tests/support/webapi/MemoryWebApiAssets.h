#pragma once

#include <string>

#include "tests/support/webapi/BackendTestPeer.h"
#include "webapi/api/IWebApiAssets.h"

namespace tindrel::testing {

// Assets held in memory, pointing the client at one domain with the test peer's key and id.
class MemoryWebApiAssets final : public IWebApiAssets {
public:
    WebApiSettings Settings;
    WebApiRequest Templates;

    MemoryWebApiAssets() = default;
    explicit MemoryWebApiAssets(const std::string& domain) {
        Settings.AppId = BackendTestPeer::AppId;
        Settings.Key = BackendTestPeer::Key;
        Settings._domainSettings.emplace_back(EPlatformType::Android, domain, domain, domain);
    }

    WebApiSettings LoadSettings() const override { return Settings; }
    WebApiRequest LoadRequests() const override { return Templates; }
};

}  // namespace tindrel::testing
