/*
 * Lists the available rewards of one spin type with name, icon and odds. Fill runs once for the
 * Hard type at the start and again at each SignalGetSpinRewards, pairing rewards with the view's
 * rows from the top.
 */
#include "ui/gameplay/wheel/FortuneWheelChancesController.h"

#include <cmath>
#include <string>
#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/content/settings/SpinRewardsDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/signals/SignalGetSpinRewards.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/widgets/Image.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "FortuneWheelChancesController";
}

FortuneWheelChancesController::FortuneWheelChancesController(
    std::shared_ptr<FortuneWheelChancesView> view, std::shared_ptr<di::SignalBus> signalBus,
    std::shared_ptr<IIconsDatabase> iconsDatabase, std::shared_ptr<SpinRewardsDatabase> spinRewardsDatabase,
    std::shared_ptr<ILocalizationProvider> localizationProvider)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _iconsDatabase(std::move(iconsDatabase)),
      _spinRewardsDatabase(std::move(spinRewardsDatabase)),
      _localizationProvider(std::move(localizationProvider)) {}

void FortuneWheelChancesController::Initialize() {
    _disposable += SubscribeTotal<SignalGetSpinRewards>(*_signalBus, Tag,
                                                        [this](const SignalGetSpinRewards& signal) { Fill(signal.Type); });
    _disposable += SubscribeClick(View->Close, [this] { _signalBus->Fire(SignalWindowBack()); });
    try {
        // No switch signal has come yet, so the rows start with Hard. A failure is only logged,
        // and the subscriptions above stay in place.
        Fill(ESpinType::Hard);
    } catch (const std::exception& error) {
        core::Log::Error(Tag, std::string("The odds were not filled: ") + error.what());
    }
}

void FortuneWheelChancesController::Dispose() { _disposable.Dispose(); }

// The chance is scaled in single precision, as the table writes it, then
// rounded with halves away from zero.
double FortuneWheelChancesController::Odds(float chance) {
    const float percent = chance * 100.0f;
    // Scaling by 100 around the rounding keeps two decimals: a chance of 0.33333 becomes 33.333,
    // then 3333 after rounding, then 33.33.
    return std::round(static_cast<double>(percent) * 100.0) / 100.0;
}

void FortuneWheelChancesController::Fill(ESpinType type) {
    const std::string format = _localizationProvider->Find("Ui.LuckySpin.Odds");
    size_t n = 0;
    for (const SpinRewardVo& reward : _spinRewardsDatabase->GetSpinRewardList(type)) {
        // A skipped reward uses no row, so the filled rows have no gaps.
        if (!reward.IsAvailable) continue;
        if (n >= View->Items.size()) {
            core::Log::Error(Tag, "More rewards than rows; " + reward.Key + " is not listed");
            break;
        }
        FortuneWheelChanceItemView& row = View->Items[n++];
        // Name and icon come from the entry found by key, but the odds below from the list entry
        // of this type.
        const SpinRewardVo& shown = _spinRewardsDatabase->GetReward(reward.Key);
        for (const IconsVo& icon : _iconsDatabase->Icons()) {
            if (icon.Name != shown.Icon) continue;
            // The first icon with the right name ends the search; if its sprite name is empty, the
            // row keeps the sprite it has.
            if (!icon.Sprite.Name.empty()) row.Icon.Sprite = icon.Sprite.Name;
            break;
        }
        row.RewardNameText->SetText(shown.Name);
        row.OddsText->SetText(core::Format(format, {Odds(reward.Chance)}));
    }
}

}  // namespace tindrel
