/*
 * Builds boxes, new ones under the next generated Uid and restored ones under the Uid they were
 * saved with.
 */
#include "economy/items/BoxFactory.h"

#include "ecs/utils/UidGenerator.h"

namespace tindrel {

std::shared_ptr<Box> BoxFactory::Create(int32_t unitModelId, BoxType type) {
    return std::make_shared<Box>(UidGenerator::Next(), unitModelId, type);
}

std::shared_ptr<Box> BoxFactory::Create(const Serialization::Models::BoxState& state) {
    UidGenerator::Reserve(state.Uid);
    return std::make_shared<Box>(state.Uid, state.Id, state.TypeBox);
}

}  // namespace tindrel
