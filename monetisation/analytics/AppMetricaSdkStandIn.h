/*
 * Turns each AppMetrica call into one line of text and hands it to a log of fixed capacity.
 * Parameters are flattened to text at the time of the call, so a reader of Calls sees wording, not
 * typed values.
 */
#pragma once

#include <string>

#include "monetisation/analytics/AnalyticsSdkText.h"
#include "monetisation/analytics/IAppMetricaSdk.h"
#include "monetisation/analytics/StandInCallLog.h"

namespace tindrel {

// Stands in for the AppMetrica SDK: keeps what it was given.
class AppMetricaSdkStandIn final : public IAppMetricaSdk {
public:
    void ReportEvent(const std::string& name) override { Calls.Add("event " + name); }
    void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        Calls.Add("event " + name + DescribeParameters(parameters));
    }
    void ReportError(const std::string& message, const std::string& stackTrace) override {
        Calls.Add("error " + message + " | " + stackTrace);
    }

    StandInCallLog Calls;
};

}  // namespace tindrel
