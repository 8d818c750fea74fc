#pragma once

#include "foundation/settings/SurveysSettingsVo.h"

namespace tindrel {

class ISurveySettingsDatabase {
public:
    virtual ~ISurveySettingsDatabase() = default;

    virtual const SurveysSettingsVo& SurveysSettings() const = 0;
};

}  // namespace tindrel
