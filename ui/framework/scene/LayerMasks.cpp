/*
 * Turns layer names into layer numbers and bit masks. Mask::Value looks up each of its names with
 * NameToLayer, which searches one fixed table, and stores the combined bits in the mask.
 */
#include "ui/framework/scene/LayerMasks.h"

#include <array>
#include <utility>

#include "platform/core/Log.h"

namespace tindrel {

namespace {

struct NamedLayer {
    std::string_view Name;
    int Layer;
};

// The engine's built-in layers and the game's own.
constexpr std::array<NamedLayer, 6> Layers{{{"Default", 0},
                                            {"TransparentFX", 1},
                                            {"Ignore Raycast", 2},
                                            {"Water", 4},
                                            {"UI", 5},
                                            {"WorldSpaceUi", LayerMasks::WorldSpaceUiLayer}}};

}  // namespace

// Matches the whole name, case included, so "ui" gives -1. Layers 3, 6 and 7 have no entry here.
int NameToLayer(std::string_view name) {
    for (const NamedLayer& layer : Layers) {
        if (layer.Name == name) return layer.Layer;
    }
    return -1;
}

int32_t Mask::Value() const {
    // A stored 0 counts as worked out too, so a mask without valid names isn't computed again and
    // its warnings aren't repeated.
    if (_value) return *_value;
    uint32_t bits = 0;
    for (const std::string& name : _layerNames) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            core::Log::Warning("LayerMasks", "\"" + name + "\" is no layer and is left out of the mask");
            continue;
        }
        // Names {"Default", "UI"} give 1 | 32 = 33, and a repeated name changes nothing. The shift
        // is unsigned so that bit 31 would be usable as well.
        bits |= 1u << layer;
    }
    _value = static_cast<int32_t>(bits);
    return *_value;
}

const Mask LayerMasks::WorldSpaceUiMask{{"WorldSpaceUi"}};

}  // namespace tindrel
