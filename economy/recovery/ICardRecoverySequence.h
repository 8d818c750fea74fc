#pragma once

#include <functional>

namespace tindrel {

// Rebuilds the cards from the table and the backend's card list, then the coaches' saved state.
class ICardRecoverySequence {
public:
    virtual ~ICardRecoverySequence() = default;
    // onComplete runs once, when the step has ended.
    virtual void Invoke(std::function<void()> onComplete) = 0;
};

}  // namespace tindrel
