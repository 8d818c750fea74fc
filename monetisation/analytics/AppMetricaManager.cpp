#include "monetisation/analytics/AppMetricaManager.h"

namespace tindrel {

namespace {
constexpr size_t ShortTraceThreshold = 10;
constexpr size_t TraceHeadLength = 8;
}  // namespace

void AppMetricaManager::Event(const EventKey& key, float parameter) {
    _sdk->ReportEvent(key.ToString(), AnalyticsParameters{{"value", parameter}});
}

void AppMetricaManager::Event(const EventKey& key, const AnalyticsParameters& parameters) {
    if (parameters.empty()) {
        _sdk->ReportEvent(key.ToString());
        return;
    }
    _sdk->ReportEvent(key.ToString(), parameters);
}

// The start of a long trace goes into the message so that reports of one
// failure from different places stay apart.
void AppMetricaManager::Error(const std::string& condition, const std::string& stackTrace) {
    std::string message = condition;
    if (stackTrace.size() > ShortTraceThreshold) message += stackTrace.substr(0, TraceHeadLength);
    _sdk->ReportError(message, stackTrace);
}

}  // namespace tindrel
