#pragma once

#include <string>
#include <vector>

#include "platform/json/Fields.h"

namespace tindrel {

// The names of the completed tutorials, in completion order.
struct TutorialSaveVo {
    std::vector<std::string> Name;

    bool IsNullOrEmpty() const { return Name.empty(); }

    static constexpr auto JsonFields() { return json::Fields(json::Field("Name", &TutorialSaveVo::Name)); }
};

}  // namespace tindrel
