#pragma once

#include <string>

#include "foundation/interfaces/IAnalyticsWrapper.h"

namespace tindrel {

// What the game uses of the AppMetrica SDK.
class IAppMetricaSdk {
public:
    virtual ~IAppMetricaSdk() = default;
    virtual void ReportEvent(const std::string& name) = 0;
    virtual void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void ReportError(const std::string& message, const std::string& stackTrace) = 0;
};

}  // namespace tindrel
