/*
 * Turns a JSON list of clicks and drags into checked steps, then replays them as pointer events
 * spread over frames. Parsing refuses bad input with one exception type, so a parsed step is
 * either a click or a drag, with no empty name in it. The replay is a state machine driven once
 * per frame: it counts down a wait, expands the next step into a queue of timed events, posts
 * those that are due, and loads the following step's wait when the queue runs out.
 */
#include "app/PointerScript.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "app/ElementLocator.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/json/JsonException.h"
#include "platform/json/JsonText.h"
#include "platform/ui/input/EventSystem.h"

namespace tindrel::app {

namespace {

[[noreturn]] void Refuse(const std::string& why) { throw core::FormatException("--input: " + why); }

std::string StepName(std::size_t index) { return "step " + std::to_string(index + 1); }

std::string ElementName(const json::Json& node, const std::string& where) {
    if (!node.is_string()) Refuse(where + " is not an element name (a text)");
    const auto& name = node.get_ref<const std::string&>();
    // An empty name must be refused here because Begin takes a step with an empty Click for a
    // drag. The length counts bytes, so a name with multi-byte characters reaches the bound
    // sooner.
    if (name.empty() || name.size() > MaxElementNameBytes) {
        Refuse(where + " must be a name of 1 to " + std::to_string(MaxElementNameBytes) + " bytes");
    }
    return name;
}

PointerStep ReadStep(const json::Json& node, std::size_t index) {
    const std::string step = StepName(index);
    if (!node.is_object()) Refuse(step + " is not an object");
    PointerStep result;
    bool hasAfter = false;
    int actions = 0;
    for (const auto& [key, value] : node.items()) {
        if (key == "after") {
            if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > MaxStepFrames) {
                Refuse(step + ": \"after\" must be a whole number of frames from 0 to " + std::to_string(MaxStepFrames));
            }
            result.After = value.get<int64_t>();
            hasAfter = true;
        } else if (key == "click") {
            result.Click = ElementName(value, step + ": \"click\"");
            ++actions;
        } else if (key == "drag") {
            if (!value.is_array() || value.size() != 2) Refuse(step + ": \"drag\" must be a list of two element names");
            result.DragFrom = ElementName(value[0], step + ": \"drag\"[0]");
            result.DragTo = ElementName(value[1], step + ": \"drag\"[1]");
            ++actions;
        } else {
            Refuse(step + " has an unknown member \"" + key + "\"");
        }
    }
    if (!hasAfter) Refuse(step + " has no \"after\"");
    // The count is 0 with neither action and 2 with both; either is refused.
    if (actions != 1) Refuse(step + " must have one of \"click\" and \"drag\"");
    return result;
}

}  // namespace

std::vector<PointerStep> ParsePointerScript(std::string_view text) {
    if (text.size() > MaxPointerScriptBytes) {
        Refuse("the step file is over " + std::to_string(MaxPointerScriptBytes) + " bytes");
    }
    json::Json root;
    try {
        root = json::Parse(text);
    } catch (const json::JsonException& error) {
        Refuse(std::string("the step file is not valid JSON: ") + error.what());
    }
    if (!root.is_array()) Refuse("the step file must be a list of steps");
    if (root.size() > MaxPointerSteps) Refuse("the step file has over " + std::to_string(MaxPointerSteps) + " steps");
    std::vector<PointerStep> steps;
    steps.reserve(root.size());
    for (std::size_t i = 0; i < root.size(); ++i) steps.push_back(ReadStep(root[i], i));
    return steps;
}

std::vector<PointerStep> ReadPointerScript(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Refuse("cannot read the step file " + file.string());
    std::string text;
    // One byte over the bound is enough to refuse the file.
    text.resize(MaxPointerScriptBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer ends the read with the end and fail flags set, which is
    // normal here; the bad flag is the one that means a read error.
    if (in.bad()) Refuse("cannot read the step file " + file.string());
    // Cuts off the unused tail: a 300-byte file leaves 300 bytes, while a file over the bound
    // leaves one byte too many and the parser refuses it.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return ParsePointerScript(text);
}

PointerReplay::PointerReplay(std::vector<PointerStep> steps) : _steps(std::move(steps)) {
    // With no steps there is no front element to read, and Done is true from the start.
    if (!_steps.empty()) _wait = _steps.front().After;
}

// Expands step _next into the event queue; _next must be a valid index. Names are looked up before
// anything is queued, so an error leaves the queue empty and _next on the same step.
std::optional<std::string> PointerReplay::Begin(const ui::UiScene& scene) {
    const PointerStep& step = _steps[_next];
    auto locate = [&](const std::string& name) -> std::optional<ui::Vector2> { return FindElementCentre(scene, name); };
    auto missing = [&](const std::string& name) {
        return "--input " + StepName(_next) + ": no element named \"" + name + "\" is on screen";
    };
    _pending.clear();
    _pendingAt = 0;
    _frameInStep = 0;
    if (!step.Click.empty()) {
        auto at = locate(step.Click);
        if (!at) return missing(step.Click);
        _pending = {{Kind::Move, *at, 0}, {Kind::Down, *at, 0}, {Kind::Up, *at, 1}};
    } else {
        auto from = locate(step.DragFrom);
        if (!from) return missing(step.DragFrom);
        auto to = locate(step.DragTo);
        if (!to) return missing(step.DragTo);
        _pending = {{Kind::Move, *from, 0}, {Kind::Down, *from, 0}};
        // Move i falls on frame i, at i/12 of the way: from x 100 to x 220, move 6 lands on 160
        // and move 12 on 220. The release follows on frame 13.
        for (int i = 1; i <= DragMoves; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(DragMoves);
            _pending.push_back({Kind::Move, {from->x + (to->x - from->x) * t, from->y + (to->y - from->y) * t}, i});
        }
        _pending.push_back({Kind::Up, *to, DragMoves + 1});
    }
    ++_next;
    return std::nullopt;
}

std::optional<std::string> PointerReplay::BeforeFrame(engine::Application& application, const ui::UiScene& scene,
                                                      ui::EventSystem& events) {
    if (_pending.empty()) {
        if (_next >= _steps.size()) return std::nullopt;
        // A wait of 2 lets two calls pass without events and begins the step on the third.
        if (_wait > 0) {
            --_wait;
            return std::nullopt;
        }
        if (auto error = Begin(scene)) return error;
    }
    ui::EventSystem* target = &events;
    // Entries are queued in rising frame order, so the loop can stop at the first one due later.
    for (; _pendingAt < _pending.size() && _pending[_pendingAt].Frame == _frameInStep; ++_pendingAt) {
        // Copied because the queue may be cleared below before the posted input runs. The event
        // system is held by pointer and must still exist then.
        const Pending event = _pending[_pendingAt];
        application.PostInput([target, event]() {
            switch (event.What) {
                case Kind::Move: target->PointerMove(MousePointer, event.Position); break;
                case Kind::Down: target->PointerDown(MousePointer, event.Position); break;
                case Kind::Up: target->PointerUp(MousePointer, event.Position); break;
            }
        });
    }
    ++_frameInStep;
    if (_pendingAt >= _pending.size()) {
        _pending.clear();
        _pendingAt = 0;
        // Begin has already advanced _next, so this is the following step's wait. With 0, that
        // step begins on the frame right after the release.
        if (_next < _steps.size()) _wait = _steps[_next].After;
    }
    return std::nullopt;
}

}  // namespace tindrel::app
