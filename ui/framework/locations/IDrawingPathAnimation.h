#pragma once

#include <functional>

namespace tindrel {

class DollyPath;

// Draws the dotted trail of a map path: hatch marks one after another along
// it, each turned along the path and shifted alternately left and right.
class IDrawingPathAnimation {
public:
    virtual ~IDrawingPathAnimation() = default;
    // The whole trail at once; no callback.
    virtual void DrawPath(const DollyPath& path, float pathSpace) = 0;
    // The trail over `animationTime` seconds, one step a frame; then the callback, once.
    virtual void PlayDrawPathAnimation(const DollyPath& path, float animationTime, float pathSpace,
                                       std::function<void()> callback) = 0;
};

}  // namespace tindrel
