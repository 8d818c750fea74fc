/*
 * Keeps the tester rows in memory and maps them to their JSON key, so that a device id can be
 * checked against them.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/content/settings/ITesterDeviceIdDatabase.h"
#include "foundation/settings/TesterDeviceIdVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The tester device table, read from its JSON.
class TesterDeviceIdDatabase final : public ITesterDeviceIdDatabase {
public:
    static constexpr std::string_view TableName = "tester_devices_config";
    static std::shared_ptr<TesterDeviceIdDatabase> ReadJson(std::string_view text);

    bool IsTestDevice(const std::string& deviceId) const override;

    // IsTestDevice scans this list on each call, so a change to it takes effect at the next check.
    std::vector<TesterDeviceIdVo> Testers;

    // The quoted key is the table's own spelling; renaming the member does not change it.
    static constexpr auto JsonFields() { return json::Fields(json::Field("Testers", &TesterDeviceIdDatabase::Testers)); }
};

}  // namespace tindrel
