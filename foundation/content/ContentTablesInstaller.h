#pragma once

#include "foundation/content/ContentLoader.h"
#include "platform/di/Fwd.h"

namespace tindrel {

// The content tables' part of the asset installers: each table is loaded once from
// its data asset and bound as a single instance, under its interface when it has
// one, else as its class. It lives as long as the container it is bound in.
class ContentTablesInstaller {
public:
    // The project container's tables, and a new, empty server-settings record.
    static void BindProjectTables(di::Container& container, const ContentLoader& loader);
    // The game scene's tables.
    static void BindGameSceneTables(di::Container& container, const ContentLoader& loader);
    // The menu scene's links and version.
    static void BindMenuTables(di::Container& container, const ContentLoader& loader);
    // For the dynamic-link installer.
    static void BindDynamicLinkTables(di::Container& container, const ContentLoader& loader);
};

}  // namespace tindrel
