/*
 * Gives read access to the survey settings and, unlike its sibling interfaces, offers no setter.
 */
#pragma once

#include "foundation/settings/SurveysSettingsVo.h"

namespace tindrel {

// The surveys' settings.
class ISurveySettingsDatabase {
public:
    virtual ~ISurveySettingsDatabase() = default;

    virtual const SurveysSettingsVo& SurveysSettings() const = 0;
};

}  // namespace tindrel
