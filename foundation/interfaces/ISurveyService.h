#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace tindrel {

// The survey offer walls as the HUD follows them: whether a survey can be
// offered now, and whether the player asked not to see the side-bar button.
class ISurveyService {
public:
    virtual ~ISurveyService() = default;
    virtual const rx::IReadOnlyReactiveProperty<bool>& IsAvailable() const = 0;
    virtual const rx::IReadOnlyReactiveProperty<bool>& IsSurveysDontShowSidebar() const = 0;
};

}  // namespace tindrel
