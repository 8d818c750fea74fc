#pragma once

#include <string>
#include <utility>

namespace tindrel {

struct SignalMewBonusDate {
    std::string Bonus;

    SignalMewBonusDate() = default;
    explicit SignalMewBonusDate(std::string bonus) : Bonus(std::move(bonus)) {}
};

}  // namespace tindrel
