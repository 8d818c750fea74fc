#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/json/Fields.h"

namespace tindrel {

// Timings and sizes of gameplay screens.
struct GamePlaySettings {
    static constexpr std::string_view TableName = "gameplay_settings_config";
    static std::shared_ptr<GamePlaySettings> ReadJson(std::string_view text);

    // Delay before the content-unlocked pop-up may be closed.
    int32_t CloseDelayGameContentUnlocked = 0;
    // Seconds between a successful withdrawal and the rating prompt.
    float DelayShowRateUs = 0.0f;
    // How long a gameplay notification stays on screen.
    float LifeTimeGameplayNotification = 0.0f;
    // Sizes of the large and small reward plates and icons in offer windows.
    int32_t BigHeightOfferRewardItem = 0;
    int32_t LittleHeightOfferRewardItem = 0;
    int32_t BigHeightOfferRewardIconItem = 0;
    int32_t LittleHeightOfferRewardIconItem = 0;
    // Duration of the in-app shop's automatic scroll.
    float InAppWindowAutoScrollTime = 0.0f;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("CloseDelayGameContentUnlocked", &GamePlaySettings::CloseDelayGameContentUnlocked),
                            json::Field("DelayShowRateUs", &GamePlaySettings::DelayShowRateUs),
                            json::Field("LifeTimeGameplayNotification", &GamePlaySettings::LifeTimeGameplayNotification),
                            json::Field("BigHeightOfferRewardItem", &GamePlaySettings::BigHeightOfferRewardItem),
                            json::Field("LittleHeightOfferRewardItem", &GamePlaySettings::LittleHeightOfferRewardItem),
                            json::Field("BigHeightOfferRewardIconItem", &GamePlaySettings::BigHeightOfferRewardIconItem),
                            json::Field("LittleHeightOfferRewardIconItem", &GamePlaySettings::LittleHeightOfferRewardIconItem),
                            json::Field("InAppWindowAutoScrollTime", &GamePlaySettings::InAppWindowAutoScrollTime));
    }
};

}  // namespace tindrel
