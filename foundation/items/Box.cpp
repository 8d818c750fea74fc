/*
 * Builds a box and copies it into its saved record.
 */
#include "foundation/items/Box.h"

namespace tindrel {

Box::Box(Uid id, int32_t unitModelId, tindrel::BoxType type) : UnitModelId(unitModelId), BoxType(type) { Id = id; }

Serialization::Models::BoxState Box::Serialize() const {
    Serialization::Models::BoxState state;
    state.Uid = Id;
    state.Type = ItemType::Box;
    // Here Id is the unit model; the box's own identity went into Uid.
    state.Id = UnitModelId;
    state.TypeBox = BoxType;
    return state;
}

}  // namespace tindrel
