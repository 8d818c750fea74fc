#pragma once

#include <string>

#include "monetisation/analytics/AnalyticsSdkText.h"
#include "monetisation/analytics/IDevToDevSdk.h"
#include "monetisation/analytics/StandInCallLog.h"

namespace tindrel {

// Stands in for the DevToDev SDK: keeps what it was given, the secret excepted.
class DevToDevSdkStandIn final : public IDevToDevSdk {
public:
    void SetLogging(bool enabled) override { Calls.Add(enabled ? "logging on" : "logging off"); }
    void Initialize(const std::string& appId, const std::string&) override { Calls.Add("initialize " + appId); }
    void CustomEvent(const std::string& name, const AnalyticsSdkParameters& parameters) override {
        Calls.Add("event " + name + DescribeParameters(parameters));
    }

    StandInCallLog Calls;
};

}  // namespace tindrel
