#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "economy/locations/ICurrentLocationHolder.h"
#include "monetisation/offers/conditions/AOfferConditionStrategy.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Reached when the current level location is at least the value; the location
// level hands its current value on subscription, so the check runs at once.
class LocationLevelOfferConditionStrategy final : public AOfferConditionStrategy {
public:
    using Deps = di::Inject<di::SignalBus, ICurrentLocationHolder>;

    LocationLevelOfferConditionStrategy(std::shared_ptr<di::SignalBus> signalBus,
                                        std::shared_ptr<ICurrentLocationHolder> location)
        : AOfferConditionStrategy(std::move(signalBus)), _location(std::move(location)) {}

    EOfferAppearanceCondition OfferAppearanceCondition() const override {
        return EOfferAppearanceCondition::LocationLevel;
    }
    void Initialize(std::function<void()> callback) override {
        _disposable.Add(_location->Level().Subscribe([callback = std::move(callback)](const int32_t&) {
            if (callback) callback();
        }));
    }
    bool IsSatisfied(const std::string& value) override { return _location->Level().Value() >= ParseValue(value); }

private:
    std::shared_ptr<ICurrentLocationHolder> _location;
};

}  // namespace tindrel
