#include "foundation/content/economy/BoxesSettings.h"

#include <string>

#include "foundation/content/ContentErrors.h"

namespace tindrel {

const BoxSettingVo& BoxesSettings::GetBox(int32_t level) const {
    const BoxSettingVo* row = FindFirst(Boxes, [&](const BoxSettingVo& r) { return r.MaxLevelUnit == level; });
    if (row == nullptr) ThrowContentMiss("[BoxesSettings] Model not found level: " + std::to_string(level));
    return *row;
}

}  // namespace tindrel
