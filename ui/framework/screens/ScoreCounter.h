#pragma once

#include <string>

#include "foundation/numbers/SIUtils.h"
#include "ui/framework/screens/AScoreCounter.h"

namespace tindrel {

// Shows the abbreviated amount with its suffix ("12.3K").
class ScoreCounter final : public AScoreCounter {
public:
    using AScoreCounter::AScoreCounter;

protected:
    std::string GetScoreText() const override { return SIUtils::GetValueWithSuffix(Displayed()); }
};

// Shows the whole amount with group separators ("12,345").
class ScoreCounterWithoutPrefix final : public AScoreCounter {
public:
    using AScoreCounter::AScoreCounter;

protected:
    std::string GetScoreText() const override { return SIUtils::GetValue(Displayed()); }
};

}  // namespace tindrel
