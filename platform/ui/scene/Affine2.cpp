/*
 * Builds, inverts and reads the angle of 2D affine maps, in which (a, b) and (c, d) are the images
 * of the x and y axes.
 */
#include "platform/ui/scene/Affine2.h"

#include <cmath>
#include <numbers>

namespace tindrel::ui {

namespace {

constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180.0f;

}  // namespace

Affine2 Affine2::FromTrs(Vector2 position, float degrees, Vector2 scale) {
    const float radians = degrees * DegreesToRadians;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

bool Affine2::IsInvertible() const {
    const float determinant = a * d - b * c;
    // The determinant is the area scale, so very small scales count as degenerate too: 1e-7 on
    // both axes gives 1e-14.
    return std::isfinite(determinant) && std::fabs(determinant) > 1e-12f;
}

Affine2 Affine2::Inverse() const {
    if (!IsInvertible()) return Identity();
    const float inv = 1.0f / (a * d - b * c);
    const float ia = d * inv;
    const float ib = -b * inv;
    const float ic = -c * inv;
    const float id = a * inv;
    // The translation is carried through the inverted linear part and negated, so Inverse undoes
    // both in the right order.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

float Affine2::RotationDegrees() const {
    return std::atan2(b, a) / DegreesToRadians;
}

}  // namespace tindrel::ui
