#pragma once

#include "platform/ui/scene/Component.h"

namespace tindrel::ui {
class Node;
}

namespace tindrel {

// A view that a dragged unit can be dropped on tells its index: a hangar's
// own index, or one of the special targets of HangarHelper.
class IViewIndex {
public:
    virtual ~IViewIndex() = default;
    virtual void SetIndex(int index) = 0;
    virtual int GetIndex() const = 0;
};

// The index as a component of the drop target's node. A drag's release looks
// for it on the parent of the object under the pointer (the object hit is a
// child of the target: an image inside a hangar, the runway or the trash bin).
class ViewIndex final : public ui::Component, public IViewIndex {
public:
    explicit ViewIndex(int index) : _index(index) {}
    void SetIndex(int index) override { _index = index; }
    int GetIndex() const override { return _index; }

    // The index component of the hit object's parent; null when there is none
    // or the parent carries no index.
    static const ViewIndex* OfParent(const ui::Node* hit);

private:
    int _index;
};

}  // namespace tindrel
