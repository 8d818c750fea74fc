#pragma once

#include <functional>
#include <memory>

#include "ui/framework/effects/FxView.h"

namespace tindrel {

// An effect view over its own node (a copy of its template screen), keeping
// the action its pool gave it.
class AFxView : public FxView {
public:
    explicit AFxView(std::shared_ptr<ui::Node> node);
    // The node goes with the view, so a move still running on it stops untouched.
    ~AFxView() override;
    AFxView(const AFxView&) = delete;
    AFxView& operator=(const AFxView&) = delete;

    void SetDespawn(std::function<void()> despawn) override { _despawn = std::move(despawn); }
    // Before its pool made it ready there is nothing to give back to.
    void Despawn() override;
    ui::Node& Node() const override { return *_node; }

protected:
    const std::shared_ptr<ui::Node>& NodeHandle() const { return _node; }

private:
    std::shared_ptr<ui::Node> _node;
    std::function<void()> _despawn;
};

// An effect that is shown while it is out of its pool.
class AActivatedFxView : public AFxView {
public:
    using AFxView::AFxView;
    void Play() override;
    // Its node may already be gone with the scene.
    void Stop() override;
};

}  // namespace tindrel
