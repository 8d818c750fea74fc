#pragma once

#include <vector>

#include "platform/ui/scene/Component.h"
#include "platform/ui/scene/Vector2.h"
#include "platform/ui/widgets/Alignment.h"

namespace tindrel::ui {

class Node;

struct Padding {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
};

// Arranges the node's active children (those without IgnoreLayout) in its
// rect. Children keep their sizes (or their layout element's preferred ones)
// and get their anchors at the parent's upper-left corner. The block of
// children is placed by ChildAlignment within the padded rect. With
// FitContent the node's own size along the layout's growing axis follows its
// children, so a scroll list's content grows with its rows.
class LayoutGroup : public Component {
public:
    Padding Pad;
    Alignment ChildAlignment = Alignment::UpperLeft;
    bool FitContent = false;

    // Places the children now.
    void Apply();

protected:
    LayoutGroup() : Component(ComponentKind::LayoutGroup) {}

    struct Item {
        Node* Child;
        Vector2 Size;
    };
    // Each child's upper-left corner, as an offset right and down from the
    // padded area's upper-left, and the block's whole extent.
    virtual Vector2 Arrange(Item* items, int count, Vector2 available, Vector2* offsets) const = 0;
    // The axis that FitContent resizes: 0 for x, 1 for y.
    virtual int GrowingAxis() const = 0;

private:
    std::vector<Item> _items;
    std::vector<Vector2> _offsets;
};

// Children in one line with Spacing between them: along x or along y.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0.0f;

protected:
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}
    Vector2 Arrange(Item* items, int count, Vector2 available, Vector2* offsets) const override;
    int GrowingAxis() const override { return _axis; }

private:
    int _axis;
};

// Left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

// Top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

// Cells of CellSize in rows from the upper left; children take the cell size.
// A flexible grid fits as many columns as the padded width holds.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 CellSize{100.0f, 100.0f};
    Vector2 Spacing{0.0f, 0.0f};
    GridConstraint Constraint = GridConstraint::Flexible;
    int ConstraintCount = 2;

    // Columns for `count` children in a padded width of `width`.
    int Columns(int count, float width) const;

protected:
    Vector2 Arrange(Item* items, int count, Vector2 available, Vector2* offsets) const override;
    int GrowingAxis() const override { return 1; }
};

// Applies every enabled layout group of an active subtree, children first, so
// a nested group's fitted size is known before its parent places it.
void RebuildLayouts(Node& root);

}  // namespace tindrel::ui
