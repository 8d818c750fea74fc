/*
 * Shared behaviour for HUD buttons: reacting to clicks, asking for windows, showing a button on
 * unlock and telling the player when content unlocks. Windows and notifications are requested by
 * firing signals on the bus, so a button needs no reference to whatever handles them. A subclass
 * keeps the Disposable from ListenClick, since nothing here stores it.
 */
#include "ui/gameplay/hud/AButtonGameplayHudController.h"

#include <exception>
#include <utility>
#include <vector>

#include "foundation/content/economy/IGameContentDatabase.h"
#include "foundation/interfaces/EventKey.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "ui/framework/hud/GameplayHudView.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

AButtonGameplayHudController::AButtonGameplayHudController(std::shared_ptr<GameplayHudView> view,
                                                           std::shared_ptr<IAnalyticsWrapper> analytics,
                                                           std::shared_ptr<di::SignalBus> signalBus)
    : View(std::move(view)), Analytics(std::move(analytics)), SignalBus(std::move(signalBus)) {
    // The members are tested, not the parameters, because the initializer list has already moved
    // the parameters out.
    if (!View) core::ThrowArgumentNullException("view");
    if (!Analytics) core::ThrowArgumentNullException("analytics");
    if (!SignalBus) core::ThrowArgumentNullException("signalBus");
}

void AButtonGameplayHudController::OpenWindow(const std::string& windowType, const std::string& place) {
    // The click is logged before the window signal is fired, so the event precedes whatever the
    // signal's listeners do.
    Analytics->Event(EventKey::ClickButton, AnalyticsParameters{{"place", place}});
    OpenWindow(windowType);
}

void AButtonGameplayHudController::OpenWindow(const std::string& windowType) {
    SignalBus->Fire(SignalWindowOpen(windowType));
}

rx::Disposable AButtonGameplayHudController::ListenClick(ui::Button& button, const char* tag,
                                                          std::function<void()> handler) {
    // The lambda owns the handler but copies only the tag's pointer, so the tag's text must
    // outlive the subscription; a string literal does.
    return SubscribeClick(button, [tag, handler = std::move(handler)] {
        try {
            handler();
        } catch (const std::exception& error) {
            core::Log::Error(tag, std::string("A click could not be handled and is skipped: ") + error.what());
        }
    });
}

void AButtonGameplayHudController::ShowOn(GameContentType key, const SignalContentUnlocked& signal,
                                          ui::Button& button) {
    // This only ever turns a button on. An unlock for another key leaves the button as it is, so
    // one signal can be offered to several buttons.
    if (signal.GameContent.Key == key) SetVisible(button, true);
}

void AButtonGameplayHudController::SetVisible(ui::Button& button, bool visible) {
    // Acts on the button's node, not on the button's own state.
    button.GetNode().SetActive(visible);
}

void AButtonGameplayHudController::NotifyUnlockLevel(const IGameContentDatabase& contents, GameContentType key) {
    // Checked first so that the level is looked up only for content the table contains.
    if (!contents.Contains(key)) return;
    SignalBus->Fire(SignalGameplayNotification("Ui.GameplayNotifications.UnlockedOn",
                                               {core::FormatArg(contents.GetContentUnitLevel(key))}));
}

}  // namespace tindrel
