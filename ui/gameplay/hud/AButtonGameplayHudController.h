#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/settings/GameContentType.h"
#include "platform/rx/Disposable.h"
#include "ui/gameplay/hud/IGameplayHudElement.h"

namespace tindrel::di {
class SignalBus;
}
namespace tindrel::ui {
class Button;
class Node;
}  // namespace tindrel::ui

namespace tindrel {

class GameplayHudView;
class IAnalyticsWrapper;
class IGameContentDatabase;
struct SignalContentUnlocked;

// Base of the HUD buttons: each opens its window when clicked, logging the
// click. The buttons do not follow the HUD's show and hide: their own gating
// decides when they are seen.
class AButtonGameplayHudController : public IGameplayHudElement {
public:
    AButtonGameplayHudController(std::shared_ptr<GameplayHudView> view, std::shared_ptr<IAnalyticsWrapper> analytics,
                                 std::shared_ptr<di::SignalBus> signalBus);

    void Show() override {}
    void Hide() override {}

protected:

    // Logs "Click.button" with the place, then asks for the window by its type.
    void OpenWindow(const std::string& windowType, const std::string& place);
    // Asks for the window without an analytics event.
    void OpenWindow(const std::string& windowType);
    // A click handler that never throws into the input: what it throws is
    // logged under `tag` and the click is skipped.
    static rx::Disposable ListenClick(ui::Button& button, const char* tag, std::function<void()> handler);
    // Shows the button's object when the unlock carries `key`.
    static void ShowOn(GameContentType key, const SignalContentUnlocked& signal, ui::Button& button);
    static void SetVisible(ui::Button& button, bool visible);
    // The unlock hint: "Ui.GameplayNotifications.UnlockedOn" with the unit
    // level of the content; nothing when the content table lacks it.
    void NotifyUnlockLevel(const IGameContentDatabase& contents, GameContentType key);

    const std::shared_ptr<GameplayHudView> View;
    const std::shared_ptr<IAnalyticsWrapper> Analytics;
    const std::shared_ptr<di::SignalBus> SignalBus;
};

}  // namespace tindrel
