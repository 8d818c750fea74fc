#pragma once

#include <string_view>

namespace tindrel::ui {

// Names of screens, sprites and fonts: 1 to 64 characters in "/"-separated
// steps of letters, digits, "_", "-" and "."; no empty step, no "." or ".."
// step. A valid name can only ever name something inside its content folder.
bool IsValidAssetName(std::string_view name);

}  // namespace tindrel::ui
