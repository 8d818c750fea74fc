#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "webapi/records/WebApiEnums.h"
#include "foundation/records/SpinRewardVo.h"
#include "foundation/records/SpinRewardsListVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The fortune wheel's reward lists, one per kind of spin.
class SpinRewardsDatabase {
public:
    static constexpr std::string_view TableName = "spin_settings_config";
    static std::shared_ptr<SpinRewardsDatabase> ReadJson(std::string_view text);

    // Searched list by list; the first reward with the key wins.
    const SpinRewardVo& GetReward(const std::string& key) const;
    const SpinRewardsListVo& GetByType(ESpinType type) const;
    const std::vector<SpinRewardVo>& GetSpinRewardList(ESpinType type) const;

    std::vector<SpinRewardsListVo> Settings;

    static constexpr auto JsonFields() { return json::Fields(json::Field("Settings", &SpinRewardsDatabase::Settings)); }
};

}  // namespace tindrel
