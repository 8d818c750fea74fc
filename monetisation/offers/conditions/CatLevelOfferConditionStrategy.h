/*
 * Compares the profile's MaxUnitLevel with an offer's threshold and takes SignalNewUnitLevel as
 * the cue to look again. The callback carries no result, so whoever receives it has to ask
 * IsSatisfied.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalNewUnitLevel.h"
#include "monetisation/offers/conditions/AOfferConditionStrategy.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Reached when the highest unit level merged so far is at least the value.
class CatLevelOfferConditionStrategy final : public AOfferConditionStrategy {
public:
    using Deps = di::Inject<di::SignalBus, PlayerProfile>;

    CatLevelOfferConditionStrategy(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<PlayerProfile> profile)
        : AOfferConditionStrategy(std::move(signalBus)), _profile(std::move(profile)) {}

    EOfferAppearanceCondition OfferAppearanceCondition() const override { return EOfferAppearanceCondition::CatLevel; }
    void Initialize(std::function<void()> callback) override {
        InitializeListenSignal<SignalNewUnitLevel>(std::move(callback));
    }
    // The level is read from the profile on each call and nothing is cached here: with the value
    // "7", a level of 7 passes and 6 does not.
    bool IsSatisfied(const std::string& value) override { return _profile->MaxUnitLevel >= ParseValue(value); }

private:
    std::shared_ptr<PlayerProfile> _profile;
};

}  // namespace tindrel
