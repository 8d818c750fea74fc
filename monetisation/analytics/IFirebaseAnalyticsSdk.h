#pragma once

#include <string>

#include "monetisation/analytics/AnalyticsSdkParameters.h"

namespace tindrel {

// What the game uses of the Firebase Analytics SDK.
class IFirebaseAnalyticsSdk {
public:
    virtual ~IFirebaseAnalyticsSdk() = default;
    virtual void LogEvent(const std::string& name, const AnalyticsSdkParameters& parameters) = 0;
};

}  // namespace tindrel
