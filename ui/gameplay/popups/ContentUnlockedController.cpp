/*
 * Fills the unlock window from SignalContentUnlocked and holds it open for a minimum time. Show
 * clears _isCanClose and starts a timer that sets it again, and OnClose ignores clicks while it is
 * false. The content is written by the signal and not by Show, so the signal has to come first.
 */
#include "ui/gameplay/popups/ContentUnlockedController.h"

#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/settings/GamePlaySettings.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Scheduler.h"
#include "ui/gameplay/popups/PopUpIcons.h"

namespace tindrel {

ContentUnlockedController::ContentUnlockedController(std::shared_ptr<ContentUnlockedView> view,
                                                     std::shared_ptr<di::SignalBus> signalBus,
                                                     std::shared_ptr<IIconsDatabase> icons,
                                                     std::shared_ptr<ILocalizationProvider> localizationProvider,
                                                     std::shared_ptr<GamePlaySettings> gamePlaySettings,
                                                     std::shared_ptr<rx::Scheduler> scheduler)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _icons(std::move(icons)),
      _localizationProvider(std::move(localizationProvider)),
      _gamePlaySettings(std::move(gamePlaySettings)),
      _scheduler(std::move(scheduler)) {}

void ContentUnlockedController::Initialize() {
    _disposable += SubscribeClick(View->Close, [this] { OnClose(); });
    _disposable += SubscribeTotal<SignalContentUnlocked>(
        *_signalBus, "ContentUnlockedController", [this](const SignalContentUnlocked& signal) { OnContentUnlocked(signal); });
}

void ContentUnlockedController::Dispose() {
    // The timer is kept apart from _disposable because each Show replaces it. Its callback
    // captures this, so it must be stopped here too.
    _delay.Dispose();
    _disposable.Dispose();
}

void ContentUnlockedController::Show() {
    View->Show();
    _isCanClose = false;
    // A timer left from an earlier showing must not end the new wait. With a delay of 3, a window
    // shown at 0 and again at 2 would otherwise become closable at 3 instead of 5.
    _delay.Dispose();
    _delay = _scheduler->Timer(static_cast<float>(_gamePlaySettings->CloseDelayGameContentUnlocked),
                               [this] { _isCanClose = true; });
}

void ContentUnlockedController::OnContentUnlocked(const SignalContentUnlocked& signal) {
    const GameContentVo& content = signal.GameContent;
    // Content not marked for showing leaves the icon and text of the previous one in the view.
    if (!content.UnlockedShow) return;
    SetIcon(View->Icon, *_icons, content.Icon, "ContentUnlockedController");
    View->UnlockedText->SetText(_localizationProvider->Find(content.Localization));
}

void ContentUnlockedController::OnClose() {
    if (!_isCanClose) return;
    _delay.Dispose();
    _signalBus->Fire(SignalWindowBack());
}

}  // namespace tindrel
