#pragma once

#include <string>
#include <utility>

namespace tindrel {

// Where a rewarded video is shown; places are equal when their keys are.
class AdPlace {
public:
    std::string Key;

    static const AdPlace BuyFreeUnit;

    AdPlace() = default;
    explicit AdPlace(std::string key) : Key(std::move(key)) {}
    bool operator==(const AdPlace& other) const { return Key == other.Key; }
};

inline const AdPlace AdPlace::BuyFreeUnit{"game.shopbuy"};

}  // namespace tindrel
