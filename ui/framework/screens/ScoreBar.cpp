/*
 * Holds the click actions that the score bars share, with OpenInapp built on top of OpenWindow.
 */
#include <string>

#include "foundation/interfaces/EventKey.h"
#include "ui/framework/screens/AScoreController.h"

namespace tindrel::ScoreBar {

void OpenWindow(di::SignalBus& signalBus, IAnalyticsWrapper& analytics, std::string_view windowType,
                std::string_view place) {
    // Records the place of the click alone; the window type isn't part of the event.
    analytics.Event(EventKey::ClickButton, AnalyticsParameters{{"place", std::string(place)}});
    signalBus.Fire(SignalWindowOpen(std::string(windowType)));
}

void OpenInapp(di::SignalBus& signalBus, IAnalyticsWrapper& analytics, EShopCategory category, std::string_view place) {
    // Sent before the window signal, so the category is announced by the time the shop is asked to
    // open.
    signalBus.Fire(SignalInAppStoreScroll(category));
    OpenWindow(signalBus, analytics, "InappWindow", place);
}

}  // namespace tindrel::ScoreBar
