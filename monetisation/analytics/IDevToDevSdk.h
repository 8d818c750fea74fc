#pragma once

#include <string>

#include "monetisation/analytics/AnalyticsSdkParameters.h"

namespace tindrel {

// What the game uses of the DevToDev SDK.
class IDevToDevSdk {
public:
    virtual ~IDevToDevSdk() = default;
    virtual void SetLogging(bool enabled) = 0;
    virtual void Initialize(const std::string& appId, const std::string& appSecret) = 0;
    virtual void CustomEvent(const std::string& name, const AnalyticsSdkParameters& parameters) = 0;
};

}  // namespace tindrel
