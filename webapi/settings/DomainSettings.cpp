#include "webapi/settings/DomainSettings.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace tindrel {

DomainSettings::DomainSettings(EPlatformType platform, std::string productionDomain, std::string developDomain,
                               std::string testDomain)
    : _platform(platform),
      _productionDomain(std::move(productionDomain)),
      _developDomain(std::move(developDomain)),
      _testDomain(std::move(testDomain)) {}

const std::string& DomainSettings::GetDomain(LaunchType launchType) const {
    switch (launchType) {
        case LaunchType::Production: return _productionDomain;
        case LaunchType::Develop: return _developDomain;
        case LaunchType::Test: return _testDomain;
    }
    throw core::ArgumentOutOfRangeException("launchType");
}

}  // namespace tindrel
