/*
 * Turns the tutorial's JSON text into a settings object by handing it to the shared ReadTable
 * template.
 */
#include "foundation/content/settings/UnitBuyTutorialSettings.h"

#include "foundation/content/ReadTable.h"

namespace tindrel {

std::shared_ptr<UnitBuyTutorialSettings> UnitBuyTutorialSettings::ReadJson(std::string_view text) {
    return ReadTable<UnitBuyTutorialSettings>(text);
}

}  // namespace tindrel
