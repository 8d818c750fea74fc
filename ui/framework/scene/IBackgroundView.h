#pragma once

namespace tindrel {

// The game scene's backdrop as the income skills see it: falling coins while an income boost runs.
class IBackgroundView {
public:
    virtual ~IBackgroundView() = default;
    virtual void IncomeParticle(bool play) = 0;
};

}  // namespace tindrel
