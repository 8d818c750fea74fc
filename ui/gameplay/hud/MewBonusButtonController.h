#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/flyingbonus/IMewBonusButtonController.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/gameplay/hud/IGameplayHudElement.h"

namespace tindrel {

class GameplayHudView;

// The flying saucer on the HUD: the mew bonus manager says when it comes and
// goes, a tap on it is the manager's, and the HUD replays its flight when shown.
class MewBonusButtonController final : public IGameplayHudElement, public IMewBonusButtonController {
public:
    using Interfaces = di::Types<IGameplayHudElement, IMewBonusButtonController>;
    using Deps = di::Inject<GameplayHudView, di::SignalBus>;

    MewBonusButtonController(std::shared_ptr<GameplayHudView> view, std::shared_ptr<di::SignalBus> signalBus);

    void Initialize() override;
    void Dispose() override;
    void Show() override;
    void Hide() override {}

    void ListenUfo(std::function<void()> click) override;
    void PlayMewUfo(const std::string& trigger) override;

    bool ActiveUfo() const { return _activeUfo; }

private:
    std::shared_ptr<GameplayHudView> _view;
    std::shared_ptr<di::SignalBus> _signalBus;
    bool _activeUfo = false;
    rx::CompositeDisposable _disposable;
    rx::Disposable _click;
    std::vector<rx::Disposable> _stateListeners;
};

}  // namespace tindrel
