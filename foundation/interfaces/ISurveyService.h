#pragma once

#include <map>
#include <memory>

#include "foundation/interfaces/ESurveyProviderType.h"
#include "foundation/interfaces/ISurveyProviderWrapper.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace tindrel {

// The survey offer walls: whether a survey can be offered now, whether the
// player asked not to see the side-bar button, the providers the game has and
// their walls.
class ISurveyService {
public:
    // Each provider type the game has, in type order; a provider may be absent
    // (null) where the game runs without its SDK.
    using ProviderMap = std::map<ESurveyProviderType, std::shared_ptr<ISurveyProviderWrapper>>;

    virtual ~ISurveyService() = default;
    virtual const rx::IReadOnlyReactiveProperty<bool>& IsSurveysDontShowSidebar() const = 0;
    virtual const rx::IReadOnlyReactiveProperty<bool>& IsAvailable() const = 0;
    virtual const ProviderMap& Providers() const = 0;
    // Opens that provider's offer wall; a type the game does not have is logged and skipped.
    virtual void ShowOfferWall(ESurveyProviderType type) = 0;
    // Keeps the player's choice in the settings and saves them.
    virtual void SetSurveysDontShow(bool value) = 0;
};

}  // namespace tindrel
