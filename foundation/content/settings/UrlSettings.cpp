/*
 * Builds the link settings from their JSON text through the shared ReadTable template.
 */
#include "foundation/content/settings/UrlSettings.h"

#include "foundation/content/ReadTable.h"

namespace tindrel {

std::shared_ptr<UrlSettings> UrlSettings::ReadJson(std::string_view text) {
    return ReadTable<UrlSettings>(text);
}

}  // namespace tindrel
