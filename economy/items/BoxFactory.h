#pragma once

#include <memory>

#include "foundation/interfaces/IItemFactories.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Makes the boxes of the board and the queue.
class BoxFactory final : public IBoxFactory {
public:
    using Deps = di::Inject<>;

    std::shared_ptr<Box> Create(int32_t unitModelId, BoxType type) override;
    // The saved Uid is reserved first, so no new item can take it.
    std::shared_ptr<Box> Create(const Serialization::Models::BoxState& state) override;
};

}  // namespace tindrel
