#pragma once

#include <string>
#include <utility>

namespace tindrel {

// Asks the step engine to run the named tutorial.
struct SignalTutorialStart {
    std::string Name;

    SignalTutorialStart() = default;
    explicit SignalTutorialStart(std::string name) : Name(std::move(name)) {}
};

}  // namespace tindrel
