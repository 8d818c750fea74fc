/*
 * Sends each analytics call to every registered manager, in list order. With no managers, the call
 * is logged as an error and dropped. Calls that carry free text first build a mask from the login
 * token, clean the text once and give all managers the same masked copy.
 */
#include "monetisation/analytics/AnalyticsWrapper.h"

#include <utility>

#include "platform/core/Log.h"
#include "webapi/transport/SecretMask.h"

namespace tindrel {

namespace {

// Built anew for each call, so it uses the token that is current at that moment.
SecretMask TokenMask(const ValtorApi& api) {
    SecretMask mask;
    mask.Add(api.Token());
    return mask;
}

}  // namespace

AnalyticsWrapper::AnalyticsWrapper(std::vector<std::shared_ptr<IAnalyticsManager>> managers,
                                   std::shared_ptr<const ValtorApi> api)
    : _analyticsManagers(std::move(managers)), _api(std::move(api)) {}

bool AnalyticsWrapper::IsInitialized() const {
    if (!_analyticsManagers.empty()) return true;
    core::Log::Error("AnalyticsWrapper", "Analytics manager not initialized");
    return false;
}

void AnalyticsWrapper::Event(const EventKey& key) {
    if (!IsInitialized()) return;
    for (const auto& manager : _analyticsManagers) manager->Event(key);
}

void AnalyticsWrapper::Event(const EventKey& key, float parameter) {
    if (!IsInitialized()) return;
    for (const auto& manager : _analyticsManagers) manager->Event(key, parameter);
}

void AnalyticsWrapper::Event(const EventKey& key, const AnalyticsParameters& parameters) {
    if (!IsInitialized()) return;
    const SecretMask mask = TokenMask(*_api);
    AnalyticsParameters masked;
    for (const auto& [name, value] : parameters) {
        // The pointer form of any_cast gives null for another type instead of throwing. Only
        // values held as std::string are masked; numbers and other types are passed on unchanged.
        const auto* text = std::any_cast<std::string>(&value);
        masked.emplace(mask.Apply(name), text != nullptr ? std::any(mask.Apply(*text)) : value);
    }
    for (const auto& manager : _analyticsManagers) manager->Event(key, masked);
}

void AnalyticsWrapper::Error(const std::string& condition, const std::string& stackTrace) {
    if (!IsInitialized()) return;
    const SecretMask mask = TokenMask(*_api);
    const std::string maskedCondition = mask.Apply(condition);
    const std::string maskedTrace = mask.Apply(stackTrace);
    for (const auto& manager : _analyticsManagers) manager->Error(maskedCondition, maskedTrace);
}

}  // namespace tindrel
