/*
 * Builds the version record from its JSON text through the shared ReadTable template.
 */
#include "foundation/content/settings/VersionSetting.h"

#include "foundation/content/ReadTable.h"

namespace tindrel {

std::shared_ptr<VersionSetting> VersionSetting::ReadJson(std::string_view text) {
    return ReadTable<VersionSetting>(text);
}

}  // namespace tindrel
