/*
 * Answers a subscription purchase with a delayed token validation request. Satisfy starts a timer
 * for each purchase, and the first one to fire cancels the others before it asks the backend.
 */
#include "monetisation/payments/SubscriptionResolver.h"

#include <utility>

#include "foundation/content/settings/IGameSettingsDatabase.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "platform/core/Log.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "SubscriptionResolver";
}

SubscriptionResolver::SubscriptionResolver(std::shared_ptr<IValtorApiManager> api,
                                           std::shared_ptr<IGameSettingsDatabase> settings,
                                           std::shared_ptr<rx::Scheduler> scheduler)
    : _api(std::move(api)), _settings(std::move(settings)), _scheduler(std::move(scheduler)) {}

void SubscriptionResolver::Satisfy(const std::string& productId) {
    core::Log::Info(Tag, "proguctId " + productId);
    const auto delay = static_cast<float>(_settings->GameSetting().DelayRequestUpdateStatusAfterPurchase);
    // The running timer is set aside, not restarted, so a later purchase cannot push the request
    // back. With a delay of 10, purchases at 0 and 4 give one request at 10, and the timer due at
    // 14 is cancelled.
    if (_subscription.IsActive()) _replaced.push_back(std::move(_subscription));
    _subscription = _scheduler->Timer(delay, [this] { OnDelay(); });
    core::Log::Info(Tag, "Success");
}

void SubscriptionResolver::OnDelay() {
    _subscription.Dispose();
    for (rx::Disposable& timer : _replaced) timer.Dispose();
    _replaced.clear();
    _api->TokenValidation();
}

}  // namespace tindrel
