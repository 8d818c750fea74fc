#pragma once

#include <string>

namespace tindrel {

// A window of the window framework, as the window signals carry it.
class IWindow {
public:
    virtual ~IWindow() = default;
    virtual std::string Name() const = 0;
};

}  // namespace tindrel
