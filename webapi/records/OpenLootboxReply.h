#pragma once

#include <cstdint>
#include <vector>

#include "webapi/records/CardReward.h"
#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct OpenLootboxReply : WebReply {
    std::int32_t LootboxId = 0;
    std::int64_t ScienceReward = 0;
    std::int64_t HardReward = 0;
    std::vector<CardReward> CardRewards;
    std::int64_t JackpotReward = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("LootboxId", &OpenLootboxReply::LootboxId),
                            json::Field("ScienceReward", &OpenLootboxReply::ScienceReward),
                            json::Field("HardReward", &OpenLootboxReply::HardReward),
                            json::Field("CardRewards", &OpenLootboxReply::CardRewards),
                            json::Field("JackpotReward", &OpenLootboxReply::JackpotReward));
    }
};

}  // namespace tindrel
