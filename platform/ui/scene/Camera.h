#pragma once

#include "platform/ui/scene/Vector2.h"
#include "platform/ui/scene/Vector3.h"

namespace tindrel::ui {

// A ray from a camera into the world.
struct Ray {
    Vector3 Origin;
    Vector3 Direction{0.0f, 0.0f, 1.0f};
};

// An orthographic camera looking along +z. Screen points are pixels from the
// lower-left corner of its viewport (y upwards); a screen point's z is the
// distance in front of the camera.
class Camera {
public:
    Vector3 Position{0.0f, 0.0f, -10.0f};
    // Half the viewport's height in world units.
    float OrthographicSize = 5.0f;
    Vector2 PixelSize{1080.0f, 1920.0f};

    // Width over height; 1 for a viewport without height.
    float Aspect() const;
    // World units per pixel; 0 for a viewport without height.
    float WorldUnitsPerPixel() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const;
};

}  // namespace tindrel::ui
