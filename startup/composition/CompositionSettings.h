#pragma once

#include <filesystem>
#include <string>

#include "startup/installers/BuildSetting.h"

namespace tindrel {

// What the application is started with.
struct CompositionSettings {
    // The content folder: the tables, the web API assets.
    std::filesystem::path ContentFolder = "content";
    // Where the stored preferences and the device id live; empty: the user's data directory.
    std::filesystem::path DataFolder;
    // The backend's address (scheme, host, port and base path, ending in "/");
    // empty: the domain the web API settings name.
    std::string BackendAddress;
    tindrel::BuildSetting BuildSetting = tindrel::BuildSetting::OfThisBuild(false);
};

}  // namespace tindrel
