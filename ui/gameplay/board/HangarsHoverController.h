#pragma once

#include <memory>
#include <optional>

#include "foundation/signals/SignalHangarDrag.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/gameplay/board/IHangarsHoverController.h"

namespace tindrel {

class GameItem;
class HangarsManager;
class HangarsView;
class PlayerProfile;

// While a unit is dragged, the hangar under the pointer shows what a drop
// would meet: a resting unit is dimmed, an empty hangar shows its hover pad.
class HangarsHoverController final : public IHangarsHoverController, public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, HangarsView, PlayerProfile, HangarsManager>;

    HangarsHoverController(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<HangarsView> view,
                           std::shared_ptr<PlayerProfile> profile, std::shared_ptr<HangarsManager> hangarsManager);

    void Initialize() override;
    void Dispose() override;
    void OnHangarAdded(const std::shared_ptr<HangarView>& view) override;

private:
    void OnDrag(const SignalHangarDrag& drag);
    void OnHover(int index, bool hover);
    void Reset();
    static bool IsHighlightable(const GameItem& item);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<HangarsView> _view;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<HangarsManager> _hangarsManager;
    rx::CompositeDisposable _disposable;
    std::optional<SignalHangarDrag> _dragableState;
    int _currentHoverIndex = -1;
};

}  // namespace tindrel
