/*
 * Forwards analytics calls to the AppMetrica SDK interface, with each event key turned into text.
 * A single number is sent as a one-entry map under "value", an empty map as an event without
 * parameters, and an error's message gains the first 8 characters of a trace longer than 10.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "monetisation/analytics/IAnalyticsManager.h"
#include "monetisation/analytics/IAppMetricaSdk.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Event names unchanged; the parameter map is handed over as it is.
class AppMetricaManager final : public IAnalyticsManager {
public:
    using Interfaces = di::Types<IAnalyticsManager>;
    using Deps = di::Inject<IAppMetricaSdk>;

    explicit AppMetricaManager(std::shared_ptr<IAppMetricaSdk> sdk) : _sdk(std::move(sdk)) {}

    void Event(const EventKey& key) override { _sdk->ReportEvent(key.ToString()); }
    void Event(const EventKey& key, float parameter) override;
    void Event(const EventKey& key, const AnalyticsParameters& parameters) override;
    void Error(const std::string& condition, const std::string& stackTrace) override;

private:
    std::shared_ptr<IAppMetricaSdk> _sdk;
};

}  // namespace tindrel
