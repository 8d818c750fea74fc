#include "startup/composition/BackendAddressAssets.h"

namespace tindrel {

WebApiSettings BackendAddressAssets::LoadSettings() const {
    WebApiSettings settings = _assets->LoadSettings();
    if (_address.empty()) return settings;
    for (auto& domain : settings._domainSettings) {
        domain = DomainSettings(domain.Platform(), _address, _address, _address);
    }
    // A platform without a row would have no domain at all.
    if (settings._domainSettings.empty()) {
        settings._domainSettings.emplace_back(settings._platform, _address, _address, _address);
    }
    return settings;
}

}  // namespace tindrel
