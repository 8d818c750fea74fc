/*
 * Polls touches and the clock on each tick and turns a found hint into signals. Tick leads either
 * to OnTouch, which restarts the idle time and fires the matching reset, or to Show, which asks
 * for a hint and fires the highlight. The active flag and the stored type link the two: Show sets
 * them, and OnTouch reads them to choose the reset.
 */
#include "economy/hints/HelperFingerManager.h"

#include <utility>

#include "foundation/signals/SignalHelpFingerDrag.h"
#include "foundation/signals/SignalHelpTutorialSelect.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

// The mask 14 is 2 + 4 + 8, so Merge, Trashbin and Track pass, while None (1) and Buy (16) give 0.
bool IsDrag(HelpersFingerType type) {
    return static_cast<int32_t>(type & HelperFingerManager::_playerTouchReset) != 0;
}

}  // namespace

HelperFingerManager::HelperFingerManager(std::shared_ptr<ITimeProvider> timeProvider,
                                         std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase,
                                         std::shared_ptr<ISettingsService> settingsService,
                                         std::shared_ptr<ITutorialController> tutorialController,
                                         std::shared_ptr<IHelperFingerInfo> helperFingerInfo,
                                         std::shared_ptr<di::SignalBus> signalBus,
                                         std::shared_ptr<ITouchInput> touchInput)
    : _timeProvider(std::move(timeProvider)),
      _gameSettingsDatabase(std::move(gameSettingsDatabase)),
      _settingsService(std::move(settingsService)),
      _tutorialController(std::move(tutorialController)),
      _helperFingerInfo(std::move(helperFingerInfo)),
      _signalBus(std::move(signalBus)),
      _touchInput(std::move(touchInput)) {}

// Start-up counts as a touch; with the initial 0 the interval would seem long over at the first
// tick.
void HelperFingerManager::Initialize() { _lastTouchData = _timeProvider->NetworkTimeMM().Value(); }

void HelperFingerManager::Tick() {
    if (!_settingsService->GetSetting()->FingerHelper) return;
    // Handled before the interval check, so the elapsed time below is already measured from this
    // touch.
    if (_touchInput->TouchCount() > 0) OnTouch();
    // Scaled by 1000 to the clock's unit: a setting of 5 becomes 5000. The cast comes first so
    // that the product is computed in 64 bits.
    const int64_t interval = static_cast<int64_t>(_gameSettingsDatabase->GameSetting().IntervalShowHelpFinger) * 1000;
    if (_timeProvider->NetworkTimeMM().Value() - _lastTouchData < interval) return;
    if (!_tutorialController->IsTutorialComplete() || _isHelpFingerActive) return;
    Show();
}

// A hint of type None still counts as shown, so it is looked for again only after a touch.
void HelperFingerManager::Show() {
    const HelperFingerDataVo data = _helperFingerInfo->GetHelpersFinger();
    _isHelpFingerActive = true;
    // Kept for OnTouch, which has to reset the same kind that was highlighted.
    _helperFingerType = data.Type;
    if (IsDrag(data.Type)) {
        _signalBus->Fire(SignalHelpFingerDrag(ElementState::Highlight, data.From, data.To));
    } else if (data.Type == HelpersFingerType::Buy) {
        _signalBus->Fire(SignalHelpTutorialSelect("BuyButton", ElementState::Highlight, false));
    }
}

// Runs on every tick while a finger is down, so the idle time counts from the last such tick. The
// cleared flag keeps the reset from being fired again.
void HelperFingerManager::OnTouch() {
    _lastTouchData = _timeProvider->NetworkTimeMM().Value();
    if (_isHelpFingerActive) {
        if (_helperFingerType == HelpersFingerType::Buy) {
            _signalBus->Fire(SignalHelpTutorialSelect("", ElementState::Reset, false));
        } else if (IsDrag(_helperFingerType)) {
            _signalBus->Fire(SignalHelpFingerDrag(ElementState::Reset, "", ""));
        }
    }
    _isHelpFingerActive = false;
}

}  // namespace tindrel
