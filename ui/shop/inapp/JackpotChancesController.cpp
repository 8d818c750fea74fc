/*
 * Fills the pop-up that lists each lootbox with its chance of winning the jackpot. The list is
 * built once, in Initialize: SpawnChanceItems adds a row per lootbox and GetChanceRatio turns the
 * jackpot's probability and two prices into "one in N". Where no ratio can be given, the row shows
 * the no-chance text. Closing only fires a back signal.
 */
#include "ui/shop/inapp/JackpotChancesController.h"

#include <cmath>
#include <exception>
#include <string>

#include "foundation/content/cards/IJackpotDatabase.h"
#include "foundation/content/cards/ILootboxSettingsDatabase.h"
#include "foundation/content/cards/ILootboxesStyleDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "JackpotChancesController";
// The largest N shown; beyond it the chance reads as none.
constexpr float MaxRatio = 1e18f;
}  // namespace

JackpotChancesController::JackpotChancesController(std::shared_ptr<JackpotChancesView> view,
                                                   std::shared_ptr<di::SignalBus> signalBus,
                                                   std::shared_ptr<ILootboxSettingsDatabase> lootboxSettingsDatabase,
                                                   std::shared_ptr<ILootboxesStyleDatabase> lootboxesStyleDatabase,
                                                   std::shared_ptr<ILocalizationProvider> localizationProvider,
                                                   std::shared_ptr<IJackpotDatabase> jackpotDatabase)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _lootboxSettingsDatabase(std::move(lootboxSettingsDatabase)),
      _lootboxesStyleDatabase(std::move(lootboxesStyleDatabase)),
      _localizationProvider(std::move(localizationProvider)),
      _jackpotDatabase(std::move(jackpotDatabase)) {}

// The close button is connected before the list is built, and a failure in the list is logged, so
// the window can still be closed when its rows are missing.
void JackpotChancesController::Initialize() {
    _disposable += SubscribeClick(View->CloseButton, [this] { OnCloseClick(); });
    try {
        SpawnChanceItems();
    } catch (const std::exception& error) {
        core::Log::Error(Tag, std::string("The chances were not listed: ") + error.what());
    }
}

void JackpotChancesController::Dispose() { _disposable.Dispose(); }

void JackpotChancesController::OnCloseClick() { _signalBus->Fire(SignalWindowBack()); }

// Single precision throughout, as the table's probability is written; the
// ratio is rounded to the nearest whole number, halves to even. A chance of
// one or more is a certain win: one in one.
std::optional<std::pair<int32_t, int64_t>> JackpotChancesController::GetChanceRatio(float probability,
                                                                                   int64_t cheapPrice,
                                                                                   int64_t price) {
    // Written as a negated comparison so that a NaN probability is refused too. The price check
    // also rules out a division by zero.
    if (!(probability > 0.0f) || cheapPrice <= 0 || price <= 0) return std::nullopt;
    // The chance grows with the price: a probability of 0.001, a cheapest price of 100 and a price
    // of 500 give 0.005, shown as 1 in 200.
    const float chance = probability * static_cast<float>(price) / static_cast<float>(cheapPrice);
    // Very small inputs can underflow to 0 and very large ones overflow to infinity; neither has a
    // usable reciprocal.
    if (!(chance > 0.0f) || !std::isfinite(chance)) return std::nullopt;
    const float ratio = std::nearbyint(1.0f / chance);
    // Keeps the cast below within the range of int64_t, since converting a larger float would be
    // undefined.
    if (!(ratio <= MaxRatio)) return std::nullopt;
    // A chance of 4 gives 0.25, which rounds to 0 and is raised to 1. A chance of 0.3 gives 3.33
    // and reads 1 in 3.
    return std::pair<int32_t, int64_t>{1, ratio < 1.0f ? 1 : static_cast<int64_t>(ratio)};
}

void JackpotChancesController::SpawnChanceItems() {
    // This price is the base of the scale: a lootbox that costs the same shows the jackpot's
    // probability unscaled.
    const LootboxSettingsVo& cheap = _lootboxSettingsDatabase->GetCheapLootbox();
    const float probability = _jackpotDatabase->GetJackpotVo().Probability;
    // Only a warning: the rows are still added, and GetChanceRatio gives no ratio for such a
    // probability, so all of them read as no chance.
    if (!(probability > 0.0f)) {
        core::Log::Warning(Tag, "The jackpot's probability is not above 0: no lootbox shows a chance");
    }
    const std::string noChance = _localizationProvider->Find("Ui.Jackpot.NoChance");
    const std::string chanceFormat = _localizationProvider->Find("Ui.Jackpot.Chance");
    const auto& lootboxes = _lootboxSettingsDatabase->LootboxSettingsVos();
    for (size_t i = 0; i < lootboxes.size(); ++i) {
        const LootboxSettingsVo& lootbox = lootboxes[i];
        auto row = View->Collection.AddItem();
        // Rows 0, 2, 4 and so on have border lines, which sets neighbouring rows apart.
        row->SetBorderLinesActive(i % 2 == 0);
        // A missing style costs only the picture of this row; its chance text is still set and the
        // loop goes on.
        try {
            const LootboxStyleVo& style = _lootboxesStyleDatabase->GetLootboxStyle(lootbox.Id);
            row->SetIcon(style.LeftLootboxSprite.Name, style.RightLootboxSprite.Name);
        } catch (const std::exception& error) {
            core::Log::Error(Tag, "Lootbox " + std::to_string(lootbox.Id) + " is listed without its picture: " +
                                      error.what());
        }
        const auto ratio = GetChanceRatio(probability, cheap.Price, lootbox.Price);
        // The pair fills {0} and {1} of the localized format, the first always being 1.
        row->SetChanceText(ratio ? core::Format(chanceFormat, {ratio->first, ratio->second}) : noChance);
    }
}

}  // namespace tindrel
