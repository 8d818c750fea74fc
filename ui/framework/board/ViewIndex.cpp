/*
 * Finds a drop target's index on the direct parent of the node hit.
 */
#include "ui/framework/board/ViewIndex.h"

#include "platform/ui/scene/Node.h"

namespace tindrel {

const ViewIndex* ViewIndex::OfParent(const ui::Node* hit) {
    if (hit == nullptr || hit->Parent() == nullptr) return nullptr;
    return hit->Parent()->GetComponent<ViewIndex>();
}

}  // namespace tindrel
