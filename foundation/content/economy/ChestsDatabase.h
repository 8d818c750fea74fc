/*
 * Holds one merge-chest config, first filled from JSON and later overwritten whole by SetConfig.
 */
#pragma once

#include <memory>
#include <string_view>

#include "foundation/content/economy/IChestsDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The merge-chest reward bounds; replaceable by the downloaded config.
class ChestsDatabase final : public IChestsDatabase {
public:
    static constexpr std::string_view TableName = "chest_config";
    static std::shared_ptr<ChestsDatabase> ReadJson(std::string_view text);

    const MergeChestConfig& Config() const override { return _chestConfig; }
    // Assigns into the same object, so a reference obtained earlier from Config stays valid and
    // shows the new values.
    void SetConfig(const MergeChestConfig& config) override { _chestConfig = config; }

    static constexpr auto JsonFields() { return json::Fields(json::Field("_chestConfig", &ChestsDatabase::_chestConfig)); }

private:
    MergeChestConfig _chestConfig;
};

}  // namespace tindrel
