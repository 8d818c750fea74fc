#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/framework/windows/UiView.h"

namespace tindrel::testing {

class RecordingView;

// The parent of recording views: their sibling order, first drawn first.
class RecordingCanvas {
public:
    std::vector<RecordingView*> Children;

    // The children's names, bottom first.
    std::vector<std::string> DrawOrder() const;
};

// A view that writes "<name>.Show" / "<name>.Hide" into a shared log and keeps
// its place among its canvas's children. Without a canvas it has no parent.
class RecordingView final : public UiView {
public:
    RecordingView(std::string name, std::shared_ptr<std::vector<std::string>> log, RecordingCanvas* canvas = nullptr)
        : Name(std::move(name)), _log(std::move(log)), _canvas(canvas) {
        if (_canvas) _canvas->Children.push_back(this);
    }
    ~RecordingView() override {
        if (_canvas) std::erase(_canvas->Children, this);
    }
    RecordingView(const RecordingView&) = delete;
    RecordingView& operator=(const RecordingView&) = delete;

    void Show() override {
        Visible = true;
        _log->push_back(Name + ".Show");
    }
    void Hide() override {
        Visible = false;
        _log->push_back(Name + ".Hide");
    }
    std::optional<int> ParentChildCount() const override {
        if (!_canvas) return std::nullopt;
        return static_cast<int>(_canvas->Children.size());
    }
    void SetSiblingIndex(int index) override {
        ++SiblingIndexCalls;
        if (!_canvas) return;
        auto& children = _canvas->Children;
        std::erase(children, this);
        index = std::clamp(index, 0, static_cast<int>(children.size()));
        children.insert(children.begin() + index, this);
    }
    std::vector<std::shared_ptr<IUiElement>> GetUiElements() const override { return Elements; }

    std::string Name;
    bool Visible = false;
    int SiblingIndexCalls = 0;
    std::vector<std::shared_ptr<IUiElement>> Elements;

private:
    std::shared_ptr<std::vector<std::string>> _log;
    RecordingCanvas* _canvas;
};

inline std::vector<std::string> RecordingCanvas::DrawOrder() const {
    std::vector<std::string> names;
    for (const RecordingView* view : Children) names.push_back(view->Name);
    return names;
}

}  // namespace tindrel::testing
