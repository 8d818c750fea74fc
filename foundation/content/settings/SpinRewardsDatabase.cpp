/*
 * Searches the spin reward lists by reward key across the lists, or by spin type for a whole list.
 * Misses throw, and results are references into Settings.
 */
#include "foundation/content/settings/SpinRewardsDatabase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/EnumNames.h"
#include "foundation/content/ReadTable.h"

namespace tindrel {

const SpinRewardVo& SpinRewardsDatabase::GetReward(const std::string& key) const {
    // If the first list holds keys A and B and the second holds B and C, B comes from the first
    // list and C from the second.
    for (const SpinRewardsListVo& list : Settings) {
        const SpinRewardVo* reward = FindFirst(list.Rewards, [&](const SpinRewardVo& r) { return r.Key == key; });
        if (reward != nullptr) return *reward;
    }
    ThrowContentMiss("[SpinRewardsDatabase] Model not found key: " + key);
}

const SpinRewardsListVo& SpinRewardsDatabase::GetByType(ESpinType type) const {
    const SpinRewardsListVo* list = FindFirst(Settings, [&](const SpinRewardsListVo& l) { return l.SpinType == type; });
    if (list == nullptr) ThrowContentMiss("[SpinRewardsDatabase] List not found type: " + NameOf(type));
    return *list;
}

const std::vector<SpinRewardVo>& SpinRewardsDatabase::GetSpinRewardList(ESpinType type) const {
    // A missing type throws inside GetByType, while a list without rewards comes back as an empty
    // vector.
    return GetByType(type).Rewards;
}

std::shared_ptr<SpinRewardsDatabase> SpinRewardsDatabase::ReadJson(std::string_view text) {
    return ReadTable<SpinRewardsDatabase>(text);
}

}  // namespace tindrel
