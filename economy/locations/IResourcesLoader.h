#pragma once

#include <string>

#include "foundation/records/LocationStyleVo.h"

namespace tindrel {

// The engine's resource loader, as the location look needs it.
class IResourcesLoader {
public:
    virtual ~IResourcesLoader() = default;
    virtual LocationStyleVo LoadLocationStyle(const std::string& path) = 0;
    // Releases the assets nothing refers to any more.
    virtual void UnloadUnusedAssets() = 0;
};

}  // namespace tindrel
