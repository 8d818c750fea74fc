/*
 * Declares the analytics back end that sends both events and errors through one shared Firebase
 * SDK object. It has no start-up step of its own and keeps no state besides that pointer.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "monetisation/analytics/IAnalyticsManager.h"
#include "monetisation/analytics/IFirebaseAnalyticsSdk.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Names with every '.' replaced by '_'; error reports become events.
class FirebaseAnalyticsMananger final : public IAnalyticsManager {
public:
    // Takes the place of a value whose type Convert does not know, such as a double; the
    // parameter's name is still sent.
    static constexpr const char* UnknownParameter = "Unknown paramter for event!";

    using Interfaces = di::Types<IAnalyticsManager>;
    using Deps = di::Inject<IFirebaseAnalyticsSdk>;

    explicit FirebaseAnalyticsMananger(std::shared_ptr<IFirebaseAnalyticsSdk> sdk) : _sdk(std::move(sdk)) {}

    void Event(const EventKey& key) override;
    void Event(const EventKey& key, float parameter) override;
    void Event(const EventKey& key, const AnalyticsParameters& parameters) override;
    void Error(const std::string& condition, const std::string& stackTrace) override;

private:
    std::shared_ptr<IFirebaseAnalyticsSdk> _sdk;
};

}  // namespace tindrel
