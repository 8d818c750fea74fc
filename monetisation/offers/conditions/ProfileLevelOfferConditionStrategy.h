/*
 * Tests the level in the shared player profile against an offer's threshold, with SignalLevelUp as
 * the cue to test again. The signal's content is not used; the level comes from the profile.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalLevelUp.h"
#include "monetisation/offers/conditions/AOfferConditionStrategy.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Reached when the player's level is at least the value.
class ProfileLevelOfferConditionStrategy final : public AOfferConditionStrategy {
public:
    using Deps = di::Inject<di::SignalBus, PlayerProfile>;

    ProfileLevelOfferConditionStrategy(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<PlayerProfile> profile)
        : AOfferConditionStrategy(std::move(signalBus)), _profile(std::move(profile)) {}

    EOfferAppearanceCondition OfferAppearanceCondition() const override {
        return EOfferAppearanceCondition::ProfileLevel;
    }
    void Initialize(std::function<void()> callback) override {
        InitializeListenSignal<SignalLevelUp>(std::move(callback));
    }
    // Equality counts as reached, so "10" holds from level 10 on. A value that is not a decimal
    // integer ends in an exception, not in false.
    bool IsSatisfied(const std::string& value) override { return _profile->Level >= ParseValue(value); }

private:
    std::shared_ptr<PlayerProfile> _profile;
};

}  // namespace tindrel
