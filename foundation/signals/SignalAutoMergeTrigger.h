#pragma once

#include <memory>
#include <utility>

#include "foundation/items/Unit.h"

namespace tindrel {

// Merge From onto To as a player's drag would.
struct SignalAutoMergeTrigger {
    std::shared_ptr<tindrel::Unit> From;
    std::shared_ptr<tindrel::Unit> To;

    SignalAutoMergeTrigger() = default;
    SignalAutoMergeTrigger(std::shared_ptr<tindrel::Unit> from, std::shared_ptr<tindrel::Unit> to)
        : From(std::move(from)), To(std::move(to)) {}
};

}  // namespace tindrel
