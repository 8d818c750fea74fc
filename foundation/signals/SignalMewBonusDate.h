#pragma once

#include <string>
#include <utility>

namespace tindrel {

// The flying bonus the player caught: fired by MewBonusManager before it opens the bonus window; heard by that window.
struct SignalMewBonusDate {
    std::string Bonus;

    SignalMewBonusDate() = default;
    explicit SignalMewBonusDate(std::string bonus) : Bonus(std::move(bonus)) {}
};

}  // namespace tindrel
