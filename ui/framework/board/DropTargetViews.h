#pragma once

#include <memory>

#include "ui/framework/board/ViewIndex.h"
#include "ui/framework/helpers/HangarHelper.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

// A fixed drop target of the board, over its node in a screen: the node
// carries the target's index for the drag's release.
class DropTargetView : public ScreenView, public IViewIndex {
public:
    DropTargetView(std::shared_ptr<ui::Node> node, int index);
    void SetIndex(int index) override { _index->SetIndex(index); }
    int GetIndex() const override { return _index->GetIndex(); }

private:
    ViewIndex* _index;
};

// The race track's runway: a unit dropped here goes racing.
class RunwayView final : public DropTargetView {
public:
    explicit RunwayView(std::shared_ptr<ui::Node> node) : DropTargetView(std::move(node), HangarHelper::Runway) {}
};

// The trash bin: a unit dropped here is thrown away.
class TrashbinView final : public DropTargetView {
public:
    explicit TrashbinView(std::shared_ptr<ui::Node> node) : DropTargetView(std::move(node), HangarHelper::TrashBin) {}
};

}  // namespace tindrel
