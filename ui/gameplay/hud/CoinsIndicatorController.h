/*
 * Declares the HUD element that shows income and plays the coin effects. Its work is driven by
 * subscriptions that live from Initialize to Dispose, and it takes part in the HUD through
 * IGameplayHudElement like the other elements.
 */
#pragma once

#include <memory>

#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/gameplay/hud/IGameplayHudElement.h"

namespace tindrel::di {
class SignalBus;
}

namespace tindrel {

class GameplayHudView;
class IBonusCatService;
class ICoinFxPool;
class IFxAnimation;
class ILocalizationProvider;

// The HUD's income line, the coin counter's pulse at every track payout and
// the shower of coins when offline earnings are claimed.
class CoinsIndicatorController final : public IGameplayHudElement {
public:
    // The number of coins in one shower, the same for a small claim and a large one.
    static constexpr int OfflineCoins = 20;

    using Interfaces = di::Types<IGameplayHudElement>;
    using Deps = di::Inject<GameplayHudView, di::SignalBus, IBonusCatService, ILocalizationProvider, IFxAnimation,
                            ICoinFxPool>;
    CoinsIndicatorController(std::shared_ptr<GameplayHudView> view, std::shared_ptr<di::SignalBus> signalBus,
                             std::shared_ptr<IBonusCatService> bonusCatService,
                             std::shared_ptr<ILocalizationProvider> localization,
                             std::shared_ptr<IFxAnimation> fxAnimation, std::shared_ptr<ICoinFxPool> coinPool);

    void Initialize() override;
    void Dispose() override;
    // Showing and hiding do nothing here, so the income text keeps updating while the HUD is
    // hidden and is current when it returns.
    void Show() override {}
    void Hide() override {}

private:
    void OnOfflineEarningClaimed();

    std::shared_ptr<GameplayHudView> _view;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IBonusCatService> _bonusCatService;
    std::shared_ptr<ILocalizationProvider> _localization;
    std::shared_ptr<IFxAnimation> _fxAnimation;
    std::shared_ptr<ICoinFxPool> _coinPool;
    // Declared last and therefore destroyed first, while the pointers used by the callbacks still
    // exist.
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
