#pragma once

#include <memory>
#include <vector>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/hud/GameplayHudView.h"
#include "ui/framework/screens/ISoftCurrencyObserverController.h"
#include "ui/framework/windows/UiController.h"
#include "ui/gameplay/hud/IGameplayHudElement.h"

namespace tindrel {

struct SignalHangarDragState;

// The gameplay HUD's controller: starts, shows, hides and stops every HUD
// element in the HUD's order, shows the trash bin while a unit is dragged and
// puffs smoke when one is thrown away.
class GameplayHudController final : public UiController<GameplayHudView>,
                                    public ISoftCurrencyObserverController,
                                    public di::IInitializable,
                                    public di::IDisposeHook {
public:
    using Interfaces = di::Types<ISoftCurrencyObserverController>;
    using Deps = di::Inject<GameplayHudView, di::SignalBus, di::All<IGameplayHudElement>>;

    GameplayHudController(std::shared_ptr<GameplayHudView> view, std::shared_ptr<di::SignalBus> signalBus,
                          std::vector<std::shared_ptr<IGameplayHudElement>> elements);

    int Order() const override { return 3; }
    void Initialize() override;
    void Dispose() override;
    CurrencyObserverView& GetSoftObserverView() override;

protected:
    void Show() override;
    void Hide() override;

private:
    void OnHangarDragState(const SignalHangarDragState& signal);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::vector<std::shared_ptr<IGameplayHudElement>> _elements;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
