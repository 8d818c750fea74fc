#pragma once

#include <map>
#include <string>
#include <utility>
#include <variant>

namespace tindrel {

// The spot in the game that asks for an advert. Requests use the shared
// places below; two places are equal when their keys are.
class AdPlace {
public:
    std::string Key;

    static const AdPlace ValtorEarnings;
    static const AdPlace UpgradeUnit;
    static const AdPlace OfflineEarning;
    static const AdPlace SpeedBoost;
    static const AdPlace BuyFreeUnit;
    static const AdPlace MewBonus;
    static const AdPlace Spin;

    AdPlace() = default;
    explicit AdPlace(std::string key) : Key(std::move(key)) {}
    bool operator==(const AdPlace& other) const { return Key == other.Key; }

    // The place as an ad event's "placement" value: a key without a dot as it
    // is, "a.b" as {"a": "b"}. More than two parts is a programming error.
    std::variant<std::string, std::map<std::string, std::string>> GetEvent() const;
};

inline const AdPlace AdPlace::ValtorEarnings{"valtorearnings.video"};
inline const AdPlace AdPlace::UpgradeUnit{"game.upgrade"};
inline const AdPlace AdPlace::OfflineEarning{"game.offlineearning"};
inline const AdPlace AdPlace::SpeedBoost{"game.speedboost"};
inline const AdPlace AdPlace::BuyFreeUnit{"game.shopbuy"};
inline const AdPlace AdPlace::MewBonus{"game.ufo"};
inline const AdPlace AdPlace::Spin{"game.spin"};

}  // namespace tindrel
