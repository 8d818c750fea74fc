/*
 * Hands events to the DevToDev SDK after turning loosely typed parameters into the SDK layer's own
 * value type.
 */
#include "monetisation/analytics/DevToDevManager.h"

#include <cstdint>

namespace tindrel {

namespace {

// any_cast matches the exact stored type and converts nothing: a float 1.5 goes out as the double
// 1.5, but a bool or a string literal, held as const char*, matches none and is replaced by the
// UnknownParameter text.
AnalyticsSdkValue Convert(const std::any& value) {
    if (const auto* v = std::any_cast<int32_t>(&value)) return *v;
    if (const auto* v = std::any_cast<int64_t>(&value)) return *v;
    if (const auto* v = std::any_cast<float>(&value)) return static_cast<double>(*v);
    if (const auto* v = std::any_cast<double>(&value)) return *v;
    if (const auto* v = std::any_cast<std::string>(&value)) return *v;
    return std::string(DevToDevManager::UnknownParameter);
}

}  // namespace

void DevToDevManager::Initialize() {
    // Without debug mode SetLogging is not called at all, so the SDK keeps its own setting.
    if (_settings->IsDebugMode()) _sdk->SetLogging(true);
    const DevToDevKeysVo keys = _settings->GetKeys();
    _sdk->Initialize(keys.AppId, keys.AppSecret);
}

void DevToDevManager::Event(const EventKey& key, float parameter) {
    _sdk->CustomEvent(key.ToString(), {{"double", static_cast<double>(parameter)}});
}

void DevToDevManager::Event(const EventKey& key, const AnalyticsParameters& parameters) {
    AnalyticsSdkParameters converted;
    for (const auto& [name, value] : parameters) converted.emplace_back(name, Convert(value));
    _sdk->CustomEvent(key.ToString(), converted);
}

}  // namespace tindrel
