/*
 * Lays out children by overwriting their anchors, size and position. RebuildLayouts walks the
 * active subtree and calls Apply on each enabled group. Apply gathers the children with their
 * wished sizes, lets the group's Arrange turn them into offsets and an extent, resizes the node if
 * asked, then writes the transforms. Arrange counts y downwards from the padded corner; Apply
 * alone converts to upward y.
 */
#include "platform/ui/widgets/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/LayoutElement.h"

namespace tindrel::ui {

namespace {

bool TakesPart(const Node& child) {
    if (!child.ActiveSelf() || child.IsDestroyed()) return false;
    const LayoutElement* element = child.GetComponent<LayoutElement>();
    // A disabled element counts as absent, so its IgnoreLayout has no effect.
    return element == nullptr || !element->Enabled() || !element->IgnoreLayout;
}

Vector2 PreferredSize(const Node& child) {
    Vector2 size = child.Size();
    if (const LayoutElement* element = child.GetComponent<LayoutElement>(); element != nullptr && element->Enabled()) {
        if (element->PreferredWidth >= 0.0f) size.x = element->PreferredWidth;
        if (element->PreferredHeight >= 0.0f) size.y = element->PreferredHeight;
        // The minimum comes after the preferred size and wins over it: preferred 50 with MinWidth
        // 80 gives 80.
        size.x = std::max(size.x, element->MinWidth);
        size.y = std::max(size.y, element->MinHeight);
    }
    return size;
}

}  // namespace

void LayoutGroup::Apply() {
    Node& node = GetNode();
    // The scratch lists keep their room, so a settled layout allocates nothing.
    _items.clear();
    for (const auto& child : node.Children()) {
        if (TakesPart(*child)) _items.push_back(Item{child.get(), PreferredSize(*child)});
    }
    // Entries kept from the last pass hold old offsets, so Arrange must write every one.
    _offsets.resize(_items.size());
    const int count = static_cast<int>(_items.size());
    Item* items = _items.data();
    Vector2* offsets = _offsets.data();

    Rect rect = node.LocalRect();
    const Vector2 padded{rect.width - Pad.Left - Pad.Right, rect.height - Pad.Top - Pad.Bottom};
    // Arrange may rewrite the items' sizes, as the grid does, so the loop below reads them only
    // after this call.
    const Vector2 extent = Arrange(items, count, padded, offsets);
    if (FitContent) {
        Vector2 size = rect.Size();
        if (GrowingAxis() == 0) {
            size.x = extent.x + Pad.Left + Pad.Right;
        } else {
            size.y = extent.y + Pad.Top + Pad.Bottom;
        }
        node.SetSize(size);
        // Read again because the free space below is measured from the resized rect.
        rect = node.LocalRect();
    }
    const Vector2 free{rect.width - Pad.Left - Pad.Right - extent.x, rect.height - Pad.Top - Pad.Bottom - extent.y};
    const Vector2 fraction = AlignmentFractions(ChildAlignment);
    // Overflow counts as no free space, so a block too large starts at the padded upper-left
    // corner. Width 300, side pads of 10, extent 200 and fraction 0.5: 80 is free and the block
    // starts at 50.
    const Vector2 start{Pad.Left + std::max(0.0f, free.x) * fraction.x, Pad.Top + std::max(0.0f, free.y) * fraction.y};
    for (int i = 0; i < count; ++i) {
        Node& child = *items[i].Child;
        const Vector2 size = items[i].Size;
        RectTransform& transform = child.Transform();
        transform.AnchorMin = transform.AnchorMax = {0.0f, 1.0f};
        transform.SizeDelta = size;
        const Vector2 corner = start + offsets[i];
        // The position is that of the pivot, measured from the parent's upper-left corner with y
        // up. Corner (10, 20), size (100, 40) and pivot (0.5, 0.5) give (60, -40).
        transform.AnchoredPosition = {corner.x + transform.Pivot.x * size.x, -corner.y - (1.0f - transform.Pivot.y) * size.y};
    }
}

namespace {

float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

Vector2 LinearLayoutGroup::Arrange(Item* items, int count, Vector2, Vector2* offsets) const {
    const int cross = 1 - _axis;
    float cursor = 0.0f;
    float thickness = 0.0f;
    for (int i = 0; i < count; ++i) {
        offsets[i] = {};
        Along(offsets[i], _axis) = cursor;
        // No gap follows the last child. Sizes 50, 30, 20 with Spacing 10 give offsets 0, 60, 100
        // and an extent of 120.
        cursor += Along(items[i].Size, _axis) + (i + 1 < count ? Spacing : 0.0f);
        thickness = std::max(thickness, Along(items[i].Size, cross));
    }
    // Across the line each child is aligned on its own: centred or lowered rows of mixed heights.
    const float fraction = Along(AlignmentFractions(ChildAlignment), cross);
    // A second pass, since the thickness is known only after all children are measured. Thickness
    // 40, child 20 and fraction 0.5 give offset 10.
    for (int i = 0; i < count; ++i) Along(offsets[i], cross) = (thickness - Along(items[i].Size, cross)) * fraction;
    Vector2 extent;
    Along(extent, _axis) = cursor;
    Along(extent, cross) = thickness;
    return extent;
}

int GridLayoutGroup::Columns(int count, float width) const {
    const int fixedCount = std::max(1, ConstraintCount);
    switch (Constraint) {
        case GridConstraint::FixedColumnCount:
            return fixedCount;
        case GridConstraint::FixedRowCount:
            // Rounded up, so the row count is an upper bound: 4 children with 3 fixed rows get 2
            // columns and fill only 2 rows.
            return std::max(1, (count + fixedCount - 1) / fixedCount);
        case GridConstraint::Flexible:
            break;
    }
    // As many cells as fit the width, at least one.
    const float step = CellSize.x + Spacing.x;
    // A step of zero or less cannot divide the width; all children then go in one row.
    if (step <= 0.0f) return std::max(1, count);
    // The last column needs no gap after it, hence the added Spacing.x: width 320, cells of 100
    // and gaps of 10 give 330 / 110 = 3 columns.
    return std::max(1, static_cast<int>(std::floor((width + Spacing.x) / step)));
}

Vector2 GridLayoutGroup::Arrange(Item* items, int count, Vector2 available, Vector2* offsets) const {
    const int columns = Columns(count, available.x);
    // Columns returns at least 1, which this division and the ones below rely on.
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        offsets[i] = {static_cast<float>(column) * (CellSize.x + Spacing.x), static_cast<float>(row) * (CellSize.y + Spacing.y)};
        items[i].Size = CellSize;
    }
    // With fewer children than columns the extent covers just the used cells, so alignment places
    // the visible block.
    const int usedColumns = std::min(count, columns);
    const auto span = [](int n, float cell, float gap) { return n == 0 ? 0.0f : static_cast<float>(n) * cell + static_cast<float>(n - 1) * gap; };
    const float width = span(usedColumns, CellSize.x, Spacing.x);
    const float height = span(rows, CellSize.y, Spacing.y);
    return {width, height};
}

namespace {

void Rebuild(Node& node) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Rebuild(node.Child(i));
    // Every node of every canvas is walked each frame: the kind, not a runtime cast, finds the groups.
    for (std::size_t i = 0; i < node.Components().size(); ++i) {
        Component* component = node.Components()[i].get();
        if (component->Kind() != ComponentKind::LayoutGroup) continue;
        // The cast relies on the kind that LayoutGroup's constructor sets; no other component type
        // may use it.
        auto* group = static_cast<LayoutGroup*>(component);
        if (group->Enabled()) group->Apply();
    }
}

}  // namespace

void RebuildLayouts(Node& root) { Rebuild(root); }

}  // namespace tindrel::ui
