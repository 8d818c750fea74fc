#pragma once

#include <functional>

namespace tindrel {

// Rebuilds the lootbox kinds from the table, the backend's lists and the saved stock.
class ILootboxRecoverySequence {
public:
    virtual ~ILootboxRecoverySequence() = default;
    // onComplete runs once, when the step has ended.
    virtual void Invoke(std::function<void()> onComplete) = 0;
};

}  // namespace tindrel
