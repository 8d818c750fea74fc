#pragma once

#include <string>

namespace tindrel {

// A tutorial to start the next time the window of that name gets focus.
struct TutorialWindowStartVo {
    std::string Window;
    std::string Tutorial;
};

}  // namespace tindrel
