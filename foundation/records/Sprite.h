#pragma once

#include <string>
#include <utility>

#include "platform/json/Codec.h"

namespace tindrel {

// Stand-in for an engine sprite: the name of its image asset, which the renderer
// resolves. Empty means no sprite. In JSON it is the plain name text.
struct Sprite {
    std::string Name;

    Sprite() = default;
    explicit Sprite(std::string name) : Name(std::move(name)) {}

    bool operator==(const Sprite&) const = default;
};

}  // namespace tindrel

namespace tindrel::json {

template <>
struct Codec<Sprite> {
    static Json Write(const Sprite& sprite) { return sprite.Name; }

    static void Read(const Json& node, Sprite& target, ReadContext& context) {
        if (!node.is_string()) context.FailKind("a sprite name", node);
        target.Name = node.get_ref<const std::string&>();
    }
};

}  // namespace tindrel::json
