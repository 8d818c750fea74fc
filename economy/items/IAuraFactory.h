#pragma once

#include <memory>

#include "economy/items/Aura.h"
#include "foundation/records/AuraType.h"

namespace tindrel {

// A new aura per call, its model taken from the auras table.
class IAuraFactory {
public:
    virtual ~IAuraFactory() = default;
    virtual std::unique_ptr<Aura> Create(AuraType type) = 0;
    // Active, with the saved time left.
    virtual std::unique_ptr<Aura> Create(const Aura::State& state) = 0;
};

}  // namespace tindrel
