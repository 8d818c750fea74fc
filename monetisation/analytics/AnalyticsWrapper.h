#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "monetisation/analytics/IAnalyticsManager.h"
#include "platform/di/Inject.h"
#include "webapi/api/ValtorApi.h"

namespace tindrel {

// Hands every event and error report to each back end in order. Texts leave
// the game here, so the current login token is masked out of every text
// handed on (parameter names and values, error condition and trace).
class AnalyticsWrapper final : public IAnalyticsWrapper {
public:
    using Interfaces = di::Types<IAnalyticsWrapper>;
    using Deps = di::Inject<di::All<IAnalyticsManager>, ValtorApi>;

    AnalyticsWrapper(std::vector<std::shared_ptr<IAnalyticsManager>> managers, std::shared_ptr<const ValtorApi> api);

    void Event(const EventKey& key) override;
    void Event(const EventKey& key, float parameter) override;
    void Event(const EventKey& key, const AnalyticsParameters& parameters) override;
    void Error(const std::string& condition, const std::string& stackTrace) override;

private:
    bool IsInitialized() const;

    std::vector<std::shared_ptr<IAnalyticsManager>> _analyticsManagers;
    std::shared_ptr<const ValtorApi> _api;
};

}  // namespace tindrel
