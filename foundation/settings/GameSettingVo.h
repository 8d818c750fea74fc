/*
 * Collects the tuning numbers of the game in one flat row and maps each of them to a JSON member
 * of the same name. Every field starts at zero, so a row that was never filled holds zero
 * intervals, sizes and limits rather than playable defaults. The row neither checks nor converts
 * anything; whoever reads a value must apply its unit.
 */
#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// The game-wide settings row. Intervals and delays are seconds unless named
// otherwise; RateUsCooldown is hours.
struct GameSettingVo {
    float ValtorDollarPrice = 0.0f;
    int32_t IntervalDropBoxes = 0;
    int32_t IntervalShowHelpFinger = 0;
    int32_t MinimumNickSize = 0;
    // Minimum and maximum are independent fields, and nothing in this row keeps them in order; the
    // data must supply a minimum no larger than its maximum.
    int32_t MaximumNickSize = 0;
    int32_t MinimumPasswordSize = 0;
    int32_t MaximumPasswordSize = 0;
    int32_t NeedStatusForDeposit = 0;
    int32_t DelayBeforeFirstOpeningBoxes = 0;
    float ShiftAutoOpeningBoxes = 0.0f;
    int32_t NeedLvlProfileForStartSpeedTutorial = 0;
    int32_t GameSaveFrequency = 0;
    int32_t DelayRequestUpdateStatusAfterPurchase = 0;
    // A float, so it can hold part of a second such as 0.5, while the integer delays in this row
    // hold whole seconds only.
    float PopupAppearanceDelay = 0.0f;
    // This switch and the next are integers, not bools, so the JSON mapping below is given number
    // fields for them.
    int32_t IosMembershipCategoryActive = 0;
    int32_t IosOfferActive = 0;
    int32_t KeepAliveFrequency = 0;
    int32_t KeepAliveAttemptsAmount = 0;
    int32_t LowerCatLevelIfHide = 0;
    // A whole factor, so 2 fits but 1.5 does not. The initial 0 is not neutral: a product with it
    // is 0, and only 1 leaves an amount unchanged.
    int32_t CoinsMultiplierOnProgressReset = 0;
    int32_t CatLevelNeededForIosRateUs = 0;
    // Needs converting before it is compared with the second-based values of this row: 24 here is
    // 24 * 3600 = 86400 seconds.
    int32_t RateUsCooldown = 0;

    // A new setting needs both a field above and an entry here; without the entry this mapping
    // does not carry it.
    static constexpr auto JsonFields() {
        return json::Fields(
            json::Field("ValtorDollarPrice", &GameSettingVo::ValtorDollarPrice),
            json::Field("IntervalDropBoxes", &GameSettingVo::IntervalDropBoxes),
            json::Field("IntervalShowHelpFinger", &GameSettingVo::IntervalShowHelpFinger),
            json::Field("MinimumNickSize", &GameSettingVo::MinimumNickSize),
            json::Field("MaximumNickSize", &GameSettingVo::MaximumNickSize),
            json::Field("MinimumPasswordSize", &GameSettingVo::MinimumPasswordSize),
            json::Field("MaximumPasswordSize", &GameSettingVo::MaximumPasswordSize),
            json::Field("NeedStatusForDeposit", &GameSettingVo::NeedStatusForDeposit),
            json::Field("DelayBeforeFirstOpeningBoxes", &GameSettingVo::DelayBeforeFirstOpeningBoxes),
            json::Field("ShiftAutoOpeningBoxes", &GameSettingVo::ShiftAutoOpeningBoxes),
            json::Field("NeedLvlProfileForStartSpeedTutorial", &GameSettingVo::NeedLvlProfileForStartSpeedTutorial),
            json::Field("GameSaveFrequency", &GameSettingVo::GameSaveFrequency),
            json::Field("DelayRequestUpdateStatusAfterPurchase", &GameSettingVo::DelayRequestUpdateStatusAfterPurchase),
            json::Field("PopupAppearanceDelay", &GameSettingVo::PopupAppearanceDelay),
            json::Field("IosMembershipCategoryActive", &GameSettingVo::IosMembershipCategoryActive),
            json::Field("IosOfferActive", &GameSettingVo::IosOfferActive),
            json::Field("KeepAliveFrequency", &GameSettingVo::KeepAliveFrequency),
            json::Field("KeepAliveAttemptsAmount", &GameSettingVo::KeepAliveAttemptsAmount),
            json::Field("LowerCatLevelIfHide", &GameSettingVo::LowerCatLevelIfHide),
            json::Field("CoinsMultiplierOnProgressReset", &GameSettingVo::CoinsMultiplierOnProgressReset),
            json::Field("CatLevelNeededForIosRateUs", &GameSettingVo::CatLevelNeededForIosRateUs),
            json::Field("RateUsCooldown", &GameSettingVo::RateUsCooldown));
    }
};

}  // namespace tindrel
