/*
 * Adapts the game's analytics interface to the DevToDev SDK and names that interface to the
 * container. The settings are read in Initialize alone, where the keys go to the SDK; the Event
 * overloads use just the SDK and do not check that Initialize has run.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "monetisation/analytics/DevToDevAnalyticSettingDatabase.h"
#include "monetisation/analytics/IAnalyticsManager.h"
#include "monetisation/analytics/IDevToDevSdk.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Event names unchanged, each parameter converted by its type; error reports
// are not sent. Starts its SDK when the project container initialises.
class DevToDevManager final : public IAnalyticsManager, public di::IInitializable {
public:
    // Sent in place of a value whose type Convert does not handle; the parameter keeps its name.
    static constexpr const char* UnknownParameter = "Unknown parameter for event!";

    using Interfaces = di::Types<IAnalyticsManager>;
    using Deps = di::Inject<IDevToDevSdk, IDevToDevAnalyticSettingDatabase>;

    DevToDevManager(std::shared_ptr<IDevToDevSdk> sdk, std::shared_ptr<IDevToDevAnalyticSettingDatabase> settings)
        : _sdk(std::move(sdk)), _settings(std::move(settings)) {}

    void Initialize() override;

    void Event(const EventKey& key) override { _sdk->CustomEvent(key.ToString(), {}); }
    void Event(const EventKey& key, float parameter) override;
    void Event(const EventKey& key, const AnalyticsParameters& parameters) override;
    // The interface demands an override, so the call is accepted and both texts are discarded.
    void Error(const std::string&, const std::string&) override {}

private:
    std::shared_ptr<IDevToDevSdk> _sdk;
    std::shared_ptr<IDevToDevAnalyticSettingDatabase> _settings;
};

}  // namespace tindrel
