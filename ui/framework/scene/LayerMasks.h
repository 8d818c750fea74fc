#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tindrel {

// The game world's physics layers by name, as colliders take them (0 to 31);
// -1 for a name that is no layer.
int NameToLayer(std::string_view name);

// A layer mask named by its layers: the bits are worked out on the first read
// and kept.
class Mask {
public:
    explicit Mask(std::vector<std::string> layerNames) : _layerNames(std::move(layerNames)) {}

    int32_t Value() const;
    const std::vector<std::string>& LayerNames() const { return _layerNames; }

private:
    std::vector<std::string> _layerNames;
    mutable std::optional<int32_t> _value;
};

struct LayerMasks {
    // The layer of the world-space buttons that a tap on the game world presses.
    static constexpr int WorldSpaceUiLayer = 8;
    static const Mask WorldSpaceUiMask;
};

}  // namespace tindrel
