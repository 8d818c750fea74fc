/*
 * Checks the bar's dependencies on construction and, in Initialize, connects its two buy buttons
 * to ScoreBar::OpenInapp, each with its own shop category.
 */
#include "ui/framework/screens/AllCurrenciesScoreController.h"

#include <utility>

#include "platform/core/Throw.h"
#include "ui/framework/screens/AScoreController.h"

namespace tindrel {

AllCurrenciesScoreController::AllCurrenciesScoreController(std::shared_ptr<AllCurrenciesScoreView> view,
                                                           std::shared_ptr<di::SignalBus> signalBus,
                                                           std::shared_ptr<IAnalyticsWrapper> analytics)
    : UiController(std::move(view)), _signalBus(std::move(signalBus)), _analytics(std::move(analytics)) {
    // Tests the members, not the parameters, which are empty by now because they were moved from.
    if (!_signalBus) core::ThrowArgumentNullException("signalBus");
    if (!_analytics) core::ThrowArgumentNullException("analytics");
}

// Must run once: each call adds another pair of click handlers, and a second pair would open the
// shop twice per click.
void AllCurrenciesScoreController::Initialize() {
    _clicks += SubscribeClick(View->BuyHard, [this] {
        ScoreBar::OpenInapp(*_signalBus, *_analytics, EShopCategory::Valtor, "inapp");
    });
    _clicks += SubscribeClick(View->BuyScience, [this] {
        ScoreBar::OpenInapp(*_signalBus, *_analytics, EShopCategory::Science, "inapp");
    });
}

}  // namespace tindrel
