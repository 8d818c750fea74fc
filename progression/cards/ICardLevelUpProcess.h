#pragma once

namespace tindrel {

// The one card level-up in flight. Whatever ends it without the backend's
// confirmation (a guard's veto, the backend's failure) cancels it, so the next
// level-up can be asked for.
class ICardLevelUpProcess {
public:
    virtual ~ICardLevelUpProcess() = default;
    virtual bool IsLevelUpProcessActive() const = 0;
    virtual void CancelLevelUp() = 0;
};

}  // namespace tindrel
