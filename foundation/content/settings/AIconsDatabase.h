#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/Sprite.h"
#include "foundation/settings/IconsVo.h"

namespace tindrel {

// Icons by name; the two icon tables differ only in their rows and their name.
class AIconsDatabase {
public:
    virtual ~AIconsDatabase() = default;

    virtual const std::vector<IconsVo>& Icons() const = 0;
    virtual void SetIcons(std::vector<IconsVo> icons) = 0;
    // The table's name for messages.
    virtual std::string_view DbName() const = 0;
    virtual const Sprite& Get(const std::string& name) const;
};

}  // namespace tindrel
