#pragma once

#include <memory>
#include <string_view>

#include "foundation/content/settings/ISurveySettingsDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The survey services' identifiers and keys. They are secrets: the committed asset
// leaves them empty, a deployment supplies its own, and nothing logs them.
class SurveySettingsDatabase final : public ISurveySettingsDatabase {
public:
    static constexpr std::string_view TableName = "survey_settings_config";
    static std::shared_ptr<SurveySettingsDatabase> ReadJson(std::string_view text);

    const SurveysSettingsVo& SurveysSettings() const override { return _surveysSettingsVo; }

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("_surveysSettingsVo", &SurveySettingsDatabase::_surveysSettingsVo));
    }

private:
    SurveysSettingsVo _surveysSettingsVo;
};

}  // namespace tindrel
