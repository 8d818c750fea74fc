/*
 * Fills and shows the level-up pop-up. Opening the window and filling it are separate paths: Show
 * makes the view visible and plays the sound, while the level-up signal writes both level numbers
 * and rebuilds the reward rows. Each row is worked out from its own table inside a guard, so one
 * failing lookup costs one row and not the whole pop-up. Closing only fires a back signal.
 */
#include "ui/gameplay/popups/LevelUpController.h"

#include <exception>
#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/economy/HangarsSettings.h"
#include "foundation/content/economy/IIncomeSettings.h"
#include "foundation/content/economy/LevelsDatabase.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/ISoundsPoolManager.h"
#include "foundation/numbers/BigIntegerText.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/signals/SignalLevelUp.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "ui/gameplay/popups/PopUpIcons.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "LevelUpController";
}

// The parameters stand in the same order as the types in Deps, from which the container builds the
// controller; change both lists together.
LevelUpController::LevelUpController(std::shared_ptr<LevelUpView> view, std::shared_ptr<di::SignalBus> signalBus,
                                     std::shared_ptr<HangarsSettings> hangarsSettings,
                                     std::shared_ptr<IIncomeSettings> incomeSettings,
                                     std::shared_ptr<LevelsDatabase> levelsDatabase,
                                     std::shared_ptr<ILocalizationProvider> localizationProvider,
                                     std::shared_ptr<IIconsDatabase> icons, std::shared_ptr<ISoundsPoolManager> sounds)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _hangarsSettings(std::move(hangarsSettings)),
      _incomeSettings(std::move(incomeSettings)),
      _levelsDatabase(std::move(levelsDatabase)),
      _localizationProvider(std::move(localizationProvider)),
      _icons(std::move(icons)),
      _sounds(std::move(sounds)) {}

void LevelUpController::Initialize() {
    // The button does not hide the view itself; the back signal leaves closing to the window
    // navigation.
    _disposable += SubscribeClick(View->Close, [this] { _signalBus->Fire(SignalWindowBack()); });
    _disposable += SubscribeTotal<SignalLevelUp>(*_signalBus, Tag, [this](const SignalLevelUp& signal) { OnLevelUp(signal); });
}

// Both handlers capture this, so their subscriptions have to end before the controller goes away.
void LevelUpController::Dispose() { _disposable.Dispose(); }

void LevelUpController::Show() {
    View->Show();
    _sounds->PlaySound("LevelUp");
}

void LevelUpController::OnLevelUp(const SignalLevelUp& signal) {
    const int32_t level = signal.LevelModel.Level;
    View->OldLevel->SetText(std::to_string(signal.PreviousLevel));
    View->NewLevel->SetText(std::to_string(level));
    // The view is reused from one level-up to the next; without this the rows of the last level
    // would stay above the new ones.
    View->Rewards.Clear();

    // The step may capture level by reference because Row runs it before returning and does not
    // keep it.
    Row("new hangars", [&] {
        // The tables hold totals, so the gain is a difference: with a minimum of 5 at level 7 and
        // 7 at level 8, reaching 8 shows "2". Equal totals add no row.
        const int32_t hangars =
            _hangarsSettings->Get(level).MinimalAmount - _hangarsSettings->Get(level - 1).MinimalAmount;
        if (hangars != 0) AddReward(std::to_string(hangars), "Ui.LevelUp.NewHangar", "NewHangar");
    });
    Row("new track places", [&] {
        // Unlike the hangars, this figure is shown as the table gives it, with no subtraction.
        const int32_t places = _incomeSettings->GetPlaceByLevel(level);
        if (places != 0) AddReward(std::to_string(places), "Ui.LevelUp.NewPlace", "NewPlace");
    });
    Row("coin reward", [&] {
        const std::string& reward = _levelsDatabase->GetLevelModel(level).Reward;
        // An empty reward means the level pays no coins, so the row is left out silently; the
        // return leaves only this step.
        if (reward.empty()) return;
        // The reward is stored as text and read into an arbitrary-size integer, so it may exceed
        // 64 bits.
        mpz_class coins;
        if (!TryParseBigInteger(reward, coins)) {
            core::Log::Warning(Tag, "The coin reward of level " + std::to_string(level) + " is not a number");
            return;
        }
        AddReward(SIUtils::GetValueWithSuffix(coins), "Ui.LevelUp.Coins", "QuestSoft");
    });
}

void LevelUpController::AddReward(const std::string& count, const std::string& nameKey, const std::string& icon) {
    auto row = View->Rewards.AddItem();
    row->Count->SetText(count);
    row->Name->SetText(_localizationProvider->Find(nameKey));
    SetIcon(row->Sprite, *_icons, icon, Tag);
}

// Only exceptions derived from std::exception stop here. If the hangar lookup throws, the places
// and coins steps still run.
void LevelUpController::Row(const char* what, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        // The levels manager fires the level-up between its own steps; a throw
        // here would leave its change half-made.
        core::Log::Error(Tag, std::string("Left out the ") + what + " row: " + error.what());
    }
}

}  // namespace tindrel
