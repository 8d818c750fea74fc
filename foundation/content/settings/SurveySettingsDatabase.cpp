/*
 * Builds the survey settings table from JSON text by handing it to ReadTable.
 */
#include "foundation/content/settings/SurveySettingsDatabase.h"

#include "foundation/content/ReadTable.h"

namespace tindrel {

std::shared_ptr<SurveySettingsDatabase> SurveySettingsDatabase::ReadJson(std::string_view text) {
    return ReadTable<SurveySettingsDatabase>(text);
}

}  // namespace tindrel
