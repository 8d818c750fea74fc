#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/json/Json.h"

namespace tindrel::ui {

class Node;

// Builds the node tree of one screen description:
//
//   {"root": NODE}
//   NODE   = {"name", "active", "rect": RECT, "widgets": [WIDGET...], "children": [NODE...]}
//   RECT   = {"anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition": [x, y],
//             "z", "rotation": number, "scale": [x, y(, z)]}
//   WIDGET = {"type": "image" | "text" | "button" | "toggle" | "slider" | "inputField" |
//             "scrollRect" | "canvasGroup" | "mask" | "horizontalLayout" | "verticalLayout" |
//             "gridLayout" | "layoutElement" | "element", ...its settings}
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

    static std::shared_ptr<Node> Build(const json::Json& document, const std::string& file);
};

}  // namespace tindrel::ui
