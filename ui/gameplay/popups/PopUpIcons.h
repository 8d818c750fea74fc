#pragma once

#include <string>
#include <string_view>

namespace tindrel {

class AIconsDatabase;
namespace ui {
class Image;
}

// Puts the icon of that name on the image. A name the table lacks leaves the
// image as it is and logs under the tag: a pop-up's handler never throws into
// the service that fired its signal.
void SetIcon(ui::Image& image, const AIconsDatabase& icons, const std::string& name, std::string_view tag);

}  // namespace tindrel
