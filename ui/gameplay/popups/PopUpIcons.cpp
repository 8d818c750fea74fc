/*
 * Finds an icon row by name and copies its sprite's name to an image, or logs a warning.
 */
#include "ui/gameplay/popups/PopUpIcons.h"

#include "foundation/content/settings/AIconsDatabase.h"
#include "platform/core/Log.h"
#include "platform/ui/widgets/Image.h"

namespace tindrel {

// The scan compares names exactly and stops at the first match, so a later duplicate is never
// used.
void SetIcon(ui::Image& image, const AIconsDatabase& icons, const std::string& name, std::string_view tag) {
    for (const IconsVo& row : icons.Icons()) {
        if (row.Name == name) {
            image.Sprite = row.Sprite.Name;
            return;
        }
    }
    core::Log::Warning(tag, "There is no icon with name: " + name);
}

}  // namespace tindrel
