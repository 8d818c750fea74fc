#pragma once

#include <string>

#include "monetisation/analytics/AnalyticsSdkText.h"
#include "monetisation/analytics/IFirebaseAnalyticsSdk.h"
#include "monetisation/analytics/StandInCallLog.h"

namespace tindrel {

// Stands in for the Firebase Analytics SDK: keeps what it was given.
class FirebaseAnalyticsSdkStandIn final : public IFirebaseAnalyticsSdk {
public:
    void LogEvent(const std::string& name, const AnalyticsSdkParameters& parameters) override {
        Calls.Add("event " + name + DescribeParameters(parameters));
    }

    StandInCallLog Calls;
};

}  // namespace tindrel
