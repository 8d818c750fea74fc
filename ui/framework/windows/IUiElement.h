#pragma once

#include <array>
#include <string>

namespace tindrel {

// A part of a view that the tutorial points at.
class IUiElement {
public:
    virtual ~IUiElement() = default;
    // The element's name within its window.
    virtual std::string Name() const = 0;
    // The instance id of the element's scene object.
    virtual int Id() const = 0;
    virtual std::array<float, 3> Position() const = 0;
    virtual void Highlight() = 0;
    virtual void Highlight(const std::string& start, const std::string& end) = 0;
    virtual void Reset() = 0;
};

}  // namespace tindrel
