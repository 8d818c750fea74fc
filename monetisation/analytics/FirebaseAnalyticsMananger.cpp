/*
 * Adapts events and error reports to the Firebase SDK's single LogEvent call. Event and parameter
 * names pass through Underscored, parameter values through Convert.
 */
#include "monetisation/analytics/FirebaseAnalyticsMananger.h"

#include <algorithm>
#include <cstdint>

namespace tindrel {

namespace {

std::string Underscored(std::string name) {
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

// 64-bit values have no form of their own here; only the three kinds below pass.
AnalyticsSdkValue Convert(const std::any& value) {
    // any_cast needs the exact type: an int32_t 7 is widened to the int64_t 7, yet an int64_t 7 or
    // a double 0.5 matches no line and becomes the UnknownParameter text.
    if (const auto* v = std::any_cast<int32_t>(&value)) return static_cast<int64_t>(*v);
    if (const auto* v = std::any_cast<float>(&value)) return static_cast<double>(*v);
    if (const auto* v = std::any_cast<std::string>(&value)) return *v;
    return std::string(FirebaseAnalyticsMananger::UnknownParameter);
}

}  // namespace

void FirebaseAnalyticsMananger::Event(const EventKey& key) { _sdk->LogEvent(Underscored(key.ToString()), {}); }

void FirebaseAnalyticsMananger::Event(const EventKey& key, float parameter) {
    _sdk->LogEvent(Underscored(key.ToString()), {{"parameter", static_cast<double>(parameter)}});
}

void FirebaseAnalyticsMananger::Event(const EventKey& key, const AnalyticsParameters& parameters) {
    AnalyticsSdkParameters converted;
    // Order and count are kept: "a.b" and "a_b" both come out as "a_b" and are passed on as two
    // entries.
    for (const auto& [name, value] : parameters) converted.emplace_back(Underscored(name), Convert(value));
    _sdk->LogEvent(Underscored(key.ToString()), converted);
}

void FirebaseAnalyticsMananger::Error(const std::string& condition, const std::string& stackTrace) {
    _sdk->LogEvent("Condition: " + condition + " \n StackTrace: " + stackTrace, {});
}

}  // namespace tindrel
