#pragma once

namespace tindrel {

// The tap effect of the game scene: bound for its frame hook alone.
class IFxTouch {
public:
    virtual ~IFxTouch() = default;
};

}  // namespace tindrel
