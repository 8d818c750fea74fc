#pragma once

#include <string>

#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "monetisation/analytics/AnalyticsSdkParameters.h"

namespace tindrel {

// Parameters as the stand-ins write them: "name=value" with the value's kind
// marked (3i 32-bit, 3L 64-bit, 3.5f float, 3.5d double, "x" text).
std::string DescribeParameters(const AnalyticsSdkParameters& parameters);
std::string DescribeParameters(const AnalyticsParameters& parameters);

}  // namespace tindrel
