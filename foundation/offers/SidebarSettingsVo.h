/*
 * Holds an offer's sidebar flags and maps them to JSON.
 */
#pragma once

#include "platform/json/Fields.h"

namespace tindrel {

// Whether and how an offer shows in the sidebar.
struct SidebarSettingsVo {
    bool IsSidebarButton = false;
    // Independent of IsSidebarButton as far as this struct goes: it can be true while the button
    // flag is false, and no check here rejects that.
    bool IsSidebarButtonTimer = false;
    bool IsShownOnceInSidebar = false;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("IsSidebarButton", &SidebarSettingsVo::IsSidebarButton),
                            json::Field("IsSidebarButtonTimer", &SidebarSettingsVo::IsSidebarButtonTimer),
                            json::Field("IsShownOnceInSidebar", &SidebarSettingsVo::IsShownOnceInSidebar));
    }
};

}  // namespace tindrel
