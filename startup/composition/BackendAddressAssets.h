#pragma once

#include <memory>
#include <string>

#include "webapi/api/IWebApiAssets.h"

namespace tindrel {

// The web API assets with every domain of the settings replaced by one address
// (a local backend during development and tests). An empty address changes nothing.
class BackendAddressAssets final : public IWebApiAssets {
public:
    BackendAddressAssets(std::shared_ptr<const IWebApiAssets> assets, std::string address)
        : _assets(std::move(assets)), _address(std::move(address)) {}

    WebApiSettings LoadSettings() const override;
    WebApiRequest LoadRequests() const override { return _assets->LoadRequests(); }

private:
    std::shared_ptr<const IWebApiAssets> _assets;
    std::string _address;
};

}  // namespace tindrel
