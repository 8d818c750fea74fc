#pragma once

#include <string>
#include <utility>

namespace tindrel {

// The running tutorial and its current step, by name.
struct CurrentTutorialInfoVo {
    std::string Tutorial;
    std::string Step;

    CurrentTutorialInfoVo() = default;
    CurrentTutorialInfoVo(std::string tutorial, std::string step) : Tutorial(std::move(tutorial)), Step(std::move(step)) {}
};

}  // namespace tindrel
