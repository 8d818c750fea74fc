/*
 * Finds a bonus reward by key or by type with a linear scan of MewBonusTypes, so the stored order
 * decides which of several matches is returned. Both lookups hand back a reference into that
 * vector and throw core::Exception when the scan ends without a match, which an empty vector does
 * at once.
 */
#include "foundation/records/MewBonusVo.h"

#include <string>

#include "platform/core/Exceptions.h"

namespace tindrel {

namespace {

// The enumeration's own names, as the message shows them; an undefined value
// shows as its number.
std::string NameOf(ERewardType type) {
    switch (type) {
        case ERewardType::Science: return "Science";
        case ERewardType::Hard_Currency: return "Hard_Currency";
        case ERewardType::Card: return "Card";
        case ERewardType::Jackpot: return "Jackpot";
        case ERewardType::Lootbox: return "Lootbox";
        case ERewardType::SpeedBoost: return "SpeedBoost";
        case ERewardType::IncomeBoost: return "IncomeBoost";
        case ERewardType::TimeWarp: return "TimeWarp";
        case ERewardType::UnitsDrop: return "UnitsDrop";
    }
    // Reached only by a value that no case names, so a value of 42 without an enumerator gives
    // "42".
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace

const MewBonusTypeVo& MewBonusVo::GetReward(std::string_view key) const {
    for (const MewBonusTypeVo& reward : MewBonusTypes) {
        // Refers to the element itself, so the result must not be kept across a change that
        // reallocates or destroys MewBonusTypes.
        if (reward.Key == key) return reward;
    }
    std::string message = "[MewBonusVo] Reward with key: ";
    message.append(key).append(" not found");
    throw core::Exception(message);
}

const MewBonusTypeVo& MewBonusVo::GetReward(ERewardType type) const {
    for (const MewBonusTypeVo& reward : MewBonusTypes) {
        if (reward.Type == type) return reward;
    }
    std::string message = "[MewBonusVo] Reward with type: ";
    message.append(NameOf(type)).append(" not found");
    throw core::Exception(message);
}

}  // namespace tindrel
