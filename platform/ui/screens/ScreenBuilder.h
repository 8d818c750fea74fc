#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace tindrel::ui {

class Node;

// Builds the node tree of one screen description:
//
//   {"root": NODE}
//   NODE   = {"name", "active", "rect": RECT, "widgets": [WIDGET...], "animator": ANIMATOR,
//             "particles": PARTICLES, "children": [NODE...]}
//          | {"prefab": SCREEN, "name", "active", "rect": RECT}
//   RECT   = {"anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition": [x, y],
//             "z", "rotation": number, "scale": [x, y(, z)]}
//   WIDGET = {"type": "image" | "text" | "button" | "toggle" | "slider" | "inputField" |
//             "scrollRect" | "canvasGroup" | "mask" | "horizontalLayout" | "verticalLayout" |
//             "gridLayout" | "layoutElement" | "element" | "outline" | "flippable", ...its settings}
//
// ANIMATOR and PARTICLES are read by AnimationAssets: the node gets an
// AnimatorComponent (a state machine whose states start motions on the node
// and the nodes below it) or a ParticleComponent, which its view binds as any
// other widget and adds to its stage's AnimationRunner.
//
// A prefab entry puts a copy of another screen's tree in its place, for pieces
// that several screens share; its root takes the entry's name, active flag and
// the rect members the entry gives. The included trees count towards the same
// MaxDepth and MaxNodes as the screen's own, and a screen that includes itself,
// directly or through others, is refused.
//
// Widgets that point at other nodes (a toggle's checkmark, a slider's fill, an
// input field's text and placeholder, a scroll rect's content and viewport) name
// them by a path from the widget's own node. Every member is checked: an unknown
// member, a value of the wrong kind, a bad sprite or font name, a path that leads
// nowhere, a tree deeper than MaxDepth or larger than MaxNodes fails with an
// AssetException naming `file` and the member path.
class ScreenBuilder {
public:
    static constexpr std::size_t MaxDepth = 16;
    static constexpr std::size_t MaxNodes = 4096;
    static constexpr float MaxOutlineWidth = 256.0f;

    // A screen that a prefab entry names: its description and its file, as errors name it.
    struct Source {
        const json::Json* Document = nullptr;
        std::string File;
    };
    // Finds a screen by name; fails (throws) for one that does not exist.
    using Includes = std::function<Source(std::string_view name)>;

    // Without includes, a prefab entry fails.
    static std::shared_ptr<Node> Build(const json::Json& document, const std::string& file, const Includes& includes = {});
};

}  // namespace tindrel::ui
