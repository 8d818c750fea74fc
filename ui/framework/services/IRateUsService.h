#pragma once

namespace tindrel {

// Asks the player to rate the game, at most once per cooldown and never again
// once declined for good.
class IRateUsService {
public:
    virtual ~IRateUsService() = default;
    virtual void ShowRateUs() = 0;
    virtual void RejectRateUs() = 0;
};

}  // namespace tindrel
