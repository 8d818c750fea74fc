#pragma once

#include <string>
#include <utility>

namespace tindrel {

// A named tutorial finished.
struct SignalTutorialComplete {
    std::string Name;

    SignalTutorialComplete() = default;
    explicit SignalTutorialComplete(std::string name) : Name(std::move(name)) {}
};

}  // namespace tindrel
