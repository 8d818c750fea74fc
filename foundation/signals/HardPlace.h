#pragma once

#include <string>
#include <utility>

namespace tindrel {

// A place where the platform currency is spent. Only the five shared places
// exist, so two places are the same exactly when their keys are.
class HardPlace {
public:
    std::string Place;

    static const HardPlace SpeedBoost;
    static const HardPlace FreeUpgrade;
    static const HardPlace OfflineEarning;
    static const HardPlace MewBonus;
    static const HardPlace Shop;

    // An empty place, for a signal made before it is filled; it equals none of the shared ones.
    HardPlace() = default;

    bool operator==(const HardPlace& other) const { return Place == other.Place; }

private:
    explicit HardPlace(std::string place) : Place(std::move(place)) {}
};

inline const HardPlace HardPlace::SpeedBoost{"speedboost"};
inline const HardPlace HardPlace::FreeUpgrade{"freeupgrade"};
inline const HardPlace HardPlace::OfflineEarning{"offlineearning"};
inline const HardPlace HardPlace::MewBonus{"mewbonus"};
inline const HardPlace HardPlace::Shop{"shop"};

}  // namespace tindrel
