/*
 * Compares the current membership status id with an offer's threshold and takes SignalStatusChange
 * as the cue to check again. No earlier answer is kept.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "backend/membership/StatusManager.h"
#include "foundation/signals/SignalStatusChange.h"
#include "monetisation/offers/conditions/AOfferConditionStrategy.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Reached while the membership status id is at least the value.
class MinimalStatusOfferConditionStrategy final : public AOfferConditionStrategy {
public:
    using Deps = di::Inject<di::SignalBus, StatusManager>;

    MinimalStatusOfferConditionStrategy(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<StatusManager> status)
        : AOfferConditionStrategy(std::move(signalBus)), _status(std::move(status)) {}

    EOfferAppearanceCondition OfferAppearanceCondition() const override {
        return EOfferAppearanceCondition::MinimalStatus;
    }
    void Initialize(std::function<void()> callback) override {
        InitializeListenSignal<SignalStatusChange>(std::move(callback));
    }
    // The status is fetched anew on each call, so a condition that was met can turn false when the
    // id falls: with the value "2", id 3 passes and a later id 1 does not.
    bool IsSatisfied(const std::string& value) override { return _status->CurrentStatus().Id >= ParseValue(value); }

private:
    std::shared_ptr<StatusManager> _status;
};

}  // namespace tindrel
