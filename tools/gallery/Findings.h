#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/sdl/SdlRenderer.h"

namespace tindrel::ui {
class EventSystem;
class Node;
}  // namespace tindrel::ui

namespace tindrel::gallery {

enum class FindingKind {
    // A text's drawn block leaves its rect, or one of its words is wider than it.
    TextOverflow = 0,
    // An image names a sprite the catalogue lacks: its placeholder is drawn.
    MissingSprite = 1,
    // A text shows a localization key (or an untranslated pattern) instead of its text.
    RawKey = 2,
    // A drawn node reaches past the screen.
    OffScreen = 3,
    // Something else takes the pointer at a button's centre.
    CoveredButton = 4,
};

struct Finding {
    FindingKind Kind = FindingKind::TextOverflow;
    // The node's path from its canvas root.
    std::string Node;
    std::string Detail;

    bool operator==(const Finding&) const = default;
};

// "text overflows UiCanvas/Panel/Title: 56 px high in a rect of 40".
std::string Describe(const Finding& finding);

// One frame of a window on screen, as drawn, with what the judging needs.
struct Frame {
    using TextMeasure = std::function<render::TextExtent(const render::DrawCommand&)>;

    Frame(const render::DrawList& list, ui::EventSystem& events, TextMeasure measure)
        : List(list), Events(events), Measure(std::move(measure)) {}

    const render::DrawList& List;
    // Where the frame's pointer hits are asked.
    ui::EventSystem& Events;
    // How the renderer draws a text command.
    TextMeasure Measure;
    // Whether a node belongs to the window judged (what its opening put on
    // screen); everything else drawn is its background and is not judged.
    std::function<bool(const ui::Node&)> Owns = [](const ui::Node&) { return true; };
    // Whether a button is meant to take the pointer in this frame: a tutorial
    // step lets only its own elements take taps, and the rest are not judged.
    std::function<bool(const ui::Node&)> Pressable = [](const ui::Node&) { return true; };
    // The keys the localization found no text for while the window opened.
    std::set<std::string, std::less<>> MissingKeys;
};

// Every finding of the frame, at most one per kind and node, in drawing order.
std::vector<Finding> Inspect(const Frame& frame);

}  // namespace tindrel::gallery
