#pragma once

#include <vector>

#include "foundation/records/Color.h"
#include "platform/json/Fields.h"

namespace tindrel {

// One colour of a gradient at a position in [0, 1].
struct GradientColorKey {
    tindrel::Color Color;
    float Time = 0.0f;

    bool operator==(const GradientColorKey&) const = default;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Color", &GradientColorKey::Color),
                            json::Field("Time", &GradientColorKey::Time));
    }
};

// Stand-in for an engine colour gradient: its colour keys in position order
// (alpha travels in each key's colour).
struct Gradient {
    std::vector<GradientColorKey> ColorKeys;

    bool operator==(const Gradient&) const = default;

    static constexpr auto JsonFields() { return json::Fields(json::Field("ColorKeys", &Gradient::ColorKeys)); }
};

}  // namespace tindrel
