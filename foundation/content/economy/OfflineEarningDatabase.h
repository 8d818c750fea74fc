/*
 * Stores the one offline earning record by value, filled from JSON and replaceable later through
 * the setter.
 */
#pragma once

#include <memory>
#include <string_view>

#include "foundation/content/economy/IOfflineEarningDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The offline earnings table, read from its JSON.
class OfflineEarningDatabase final : public IOfflineEarningDatabase {
public:
    static constexpr std::string_view TableName = "offline_earning_config";
    static std::shared_ptr<OfflineEarningDatabase> ReadJson(std::string_view text);

    const OfflineEarningVo& GetOfflineEarningVo() const override { return offlineEarning; }
    // Assigns into the same member, so a reference taken earlier from GetOfflineEarningVo shows
    // the new values; copy the record first if the old ones are still needed.
    void SetOfflineEarningVo(const OfflineEarningVo& value) override { offlineEarning = value; }

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("offlineEarning", &OfflineEarningDatabase::offlineEarning));
    }

private:
    OfflineEarningVo offlineEarning;
};

}  // namespace tindrel
