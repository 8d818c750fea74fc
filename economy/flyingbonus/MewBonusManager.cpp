#include "economy/flyingbonus/MewBonusManager.h"

#include <utility>

#include "foundation/interfaces/WindowTypes.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalMewBonusDate.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

MewBonusManager::MewBonusManager(std::shared_ptr<ITutorialController> tutorialController,
                                 std::shared_ptr<IGameplayBonuses> gameplayBonuses,
                                 std::shared_ptr<di::SignalBus> signalBus,
                                 std::shared_ptr<IMewBonusButtonController> mewBonusController,
                                 std::shared_ptr<IAnalyticsWrapper> analyticsWrapper,
                                 std::shared_ptr<rx::Scheduler> scheduler, std::shared_ptr<core::IRandom> random)
    : _tutorialController(std::move(tutorialController)),
      _gameplayBonuses(std::move(gameplayBonuses)),
      _signalBus(std::move(signalBus)),
      _mewBonusController(std::move(mewBonusController)),
      _analyticsWrapper(std::move(analyticsWrapper)),
      _scheduler(std::move(scheduler)),
      _random(std::move(random)) {}

void MewBonusManager::Initialize() {
    _mewBonusController->ListenUfo([this] { ShowMewBonus(); });
    _intervalAppearance = _gameplayBonuses->MewBonus().IntervalAppearance;
    _disposable.Add(_signalBus->Subscribe<SignalContentUnlocked>(
        [this](const SignalContentUnlocked& signal) { ContentUnlocked(signal); }));
}

void MewBonusManager::ContentUnlocked(const SignalContentUnlocked& signal) {
    if (signal.GameContent.Key != GameContentType::MewBonus) return;
    _disposable.Add(_scheduler->Interval(1.0f, [this] { OnMewBonusTick(); }));
}

void MewBonusManager::ShowMewBonus() {
    _isMewWindowsActive = true;
    const std::string key = GenerateBonus();
    SetMewUfoActive(false);
    _signalBus->Fire(SignalMewBonusDate(key));
    _signalBus->Fire(SignalWindowOpen(std::string(WindowTypes::MewBonusWindow)));
    _analyticsWrapper->Event(EventKey::ClickButton, {{"place", std::string("ufo")}});
}

void MewBonusManager::SetMewUfoActive(bool active) {
    _mewBonusController->PlayMewUfo(active ? "Start" : "End");
    _isMewUfoEnabled = active;
}

void MewBonusManager::Close() { _isMewWindowsActive = false; }

// The draw is scaled to the weights' total, so weights that do not add up to 1
// still always give a bonus, each in proportion to its weight. At a boundary the
// earlier bonus wins; a bonus of weight 0 is never drawn.
std::string MewBonusManager::GenerateBonus() {
    const auto& bonuses = _gameplayBonuses->MewBonus().MewBonusTypes;
    // Single precision throughout, as the weights are written, so a draw on a
    // boundary of weights that add up to 1 falls where the table puts it.
    float total = 0.0f;
    for (const MewBonusTypeVo& bonus : bonuses) {
        if (bonus.Chance > 0.0f) total += bonus.Chance;
    }
    if (total <= 0.0f) return {};
    const float r = _random->Value() * total;
    float sum = 0.0f;
    const MewBonusTypeVo* last = nullptr;
    for (const MewBonusTypeVo& bonus : bonuses) {
        if (bonus.Chance <= 0.0f) continue;
        sum += bonus.Chance;
        last = &bonus;
        if (r <= sum) return bonus.Key;
    }
    // Not reached: the last running sum is the total itself.
    return last->Key;
}

void MewBonusManager::OnMewBonusTick() {
    if (_isMewWindowsActive || !_tutorialController->IsTutorialComplete()) return;
    const MewBonusVo& settings = _gameplayBonuses->MewBonus();
    if (_isMewUfoEnabled) {
        if (--_waitingTimeMew <= 0) {
            _waitingTimeMew = settings.WainingTime;
            SetMewUfoActive(false);
        }
        return;
    }
    if (--_intervalAppearance <= 0) {
        _waitingTimeMew = settings.WainingTime;
        _intervalAppearance = settings.IntervalAppearance;
        SetMewUfoActive(true);
    }
}

void MewBonusManager::Dispose() { _disposable.Dispose(); }

}  // namespace tindrel
