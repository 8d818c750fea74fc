/*
 * Keeps the HUD's coin display in step with the economy. Initialize makes three subscriptions:
 * income changes rewrite the per-second text, item profits play the counter's animation, and a
 * claimed offline earning sends coins from the fast-buy button to the coin image. The controller
 * only reads and shows; it changes no balance. All three subscriptions sit in one composite that
 * Dispose ends.
 */
#include "ui/gameplay/hud/CoinsIndicatorController.h"

#include <utility>

#include "economy/parameters/IBonusCatService.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/signals/SignalItemProfit.h"
#include "foundation/signals/SignalOfflineEarningClaimed.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/effects/IFxAnimation.h"
#include "ui/framework/effects/IFxPool.h"
#include "ui/framework/hud/GameplayHudView.h"

namespace tindrel {

namespace {

// World units, y up: the coins start a little above the fast-buy button.
constexpr float StartRaise = 3.0f;
// This and the dispersion below are handed unchanged to DOMoveWithWave.
constexpr float WaveStrength = 1.0f;
constexpr float StartDispersion = 500.0f;

}  // namespace

CoinsIndicatorController::CoinsIndicatorController(std::shared_ptr<GameplayHudView> view,
                                                   std::shared_ptr<di::SignalBus> signalBus,
                                                   std::shared_ptr<IBonusCatService> bonusCatService,
                                                   std::shared_ptr<ILocalizationProvider> localization,
                                                   std::shared_ptr<IFxAnimation> fxAnimation,
                                                   std::shared_ptr<ICoinFxPool> coinPool)
    : _view(std::move(view)),
      _signalBus(std::move(signalBus)),
      _bonusCatService(std::move(bonusCatService)),
      _localization(std::move(localization)),
      _fxAnimation(std::move(fxAnimation)),
      _coinPool(std::move(coinPool)) {
    // Every dependency is checked here, so the callbacks can use the pointers without testing them
    // again.
    if (!_view) core::ThrowArgumentNullException("view");
    if (!_signalBus) core::ThrowArgumentNullException("signalBus");
    if (!_bonusCatService) core::ThrowArgumentNullException("bonusCatService");
    if (!_localization) core::ThrowArgumentNullException("localization");
    if (!_fxAnimation) core::ThrowArgumentNullException("fxAnimation");
    if (!_coinPool) core::ThrowArgumentNullException("coinPool");
}

void CoinsIndicatorController::Initialize() {
    // The callback captures a bare this, so the subscription must end before the controller is
    // destroyed; adding it to _disposable lets Dispose do that.
    _disposable += _bonusCatService->OnIncomePerS().Subscribe([this](const mpz_class& income) {
        // The two parts are joined with nothing between them, so any space before the unit has to
        // come from the localized text.
        _view->CoinsPerSecond->SetText(SIUtils::GetValueWithSuffix(income) +
                                       _localization->Find("Ui.Shop.EarningsPerSec"));
    });
    // The handler takes no signal, so the pulse is the same whatever the size of the profit.
    _disposable += SubscribeTotal<SignalItemProfit>(*_signalBus, "CoinsIndicatorController",
                                                    [this] { _view->ScoreAnimator->Play("CoinsAdd", 0, 0.0f); });
    // The amount claimed is not passed on here either; the shower has a fixed number of coins.
    _disposable += SubscribeTotal<SignalOfflineEarningClaimed>(*_signalBus, "CoinsIndicatorController",
                                                               [this] { OnOfflineEarningClaimed(); });
}

void CoinsIndicatorController::Dispose() { _disposable.Dispose(); }

void CoinsIndicatorController::OnOfflineEarningClaimed() {
    // Both ends are read at the moment of the claim, so the coins use the layout as it is then,
    // not as it was at Initialize.
    ui::Vector3 start = _view->FastBuy.GetNode().WorldPosition();
    // Only the start is raised: a button at y 10 sends its coins from y 13, while the end stays
    // exactly on the coin image.
    start.y += StartRaise;
    const ui::Vector3 end = _view->CoinScoreImage.GetNode().WorldPosition();
    _fxAnimation->DOMoveWithWave(*_coinPool, start, end, _view->FxContainer, OfflineCoins, WaveStrength,
                                 StartDispersion);
}

}  // namespace tindrel
