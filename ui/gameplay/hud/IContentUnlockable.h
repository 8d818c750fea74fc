#pragma once

namespace tindrel {

struct SignalContentUnlocked;

// Something that appears with a game content: every unlock is handed to it,
// and it compares the key with its own. An unlock only ever shows.
class IContentUnlockable {
public:
    virtual ~IContentUnlockable() = default;
    virtual void ContentUnlock(const SignalContentUnlocked& signal) = 0;
};

}  // namespace tindrel
