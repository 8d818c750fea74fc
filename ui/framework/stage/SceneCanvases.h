#pragma once

#include <map>
#include <memory>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace tindrel::ui {
class Node;
}

namespace tindrel {

class UiStage;

// The canvases of one scene on the stage, by a key of the scene's own
// (an ECanvasId for the bound ones); the scene's end takes them off the stage.
class SceneCanvases final : public di::IDisposeHook {
public:
    using Deps = di::Inject<UiStage>;

    explicit SceneCanvases(std::shared_ptr<UiStage> stage);

    // Keeps a canvas made on the stage under the key; a key given twice fails.
    void Add(int key, std::shared_ptr<ui::Node> canvas);
    // The canvas under the key; a missing one fails with a KeyNotFoundException.
    ui::Node& Canvas(int key) const;
    std::shared_ptr<ui::Node> CanvasHandle(int key) const;
    bool Has(int key) const { return _canvases.count(key) != 0; }

    void Dispose() override;

private:
    std::shared_ptr<UiStage> _stage;
    std::map<int, std::shared_ptr<ui::Node>> _canvases;
};

}  // namespace tindrel
