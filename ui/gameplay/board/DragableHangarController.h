#pragma once

#include <memory>
#include <optional>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/board/DragableHangarView.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

class HangarsManager;
class IDragResolver;
class ITutorialController;
class PlayerProfile;
class SpriteUnitsDatabase;
class Unit;
struct SignalAutoMergeTrigger;
struct SignalHangarDrag;

// Turns the board's drag gestures into the economy's drag operations (move,
// merge or swap, trash bin, runway), draws the dragged unit under the pointer
// and announces the begin and end of every drag. It also carries out the
// automatic merges once the tutorial chain is complete.
class DragableHangarController final : public UiController<DragableHangarView>,
                                       public di::IInitializable,
                                       public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<DragableHangarView, di::SignalBus, SpriteUnitsDatabase, HangarsManager, PlayerProfile,
                            ITutorialController, IDragResolver>;

    DragableHangarController(std::shared_ptr<DragableHangarView> view, std::shared_ptr<di::SignalBus> signalBus,
                             std::shared_ptr<SpriteUnitsDatabase> spriteUnits,
                             std::shared_ptr<HangarsManager> hangarsManager, std::shared_ptr<PlayerProfile> profile,
                             std::shared_ptr<ITutorialController> tutorial, std::shared_ptr<IDragResolver> dragResolver);

    int Order() const override { return -1; }
    void Initialize() override;
    void Dispose() override;

private:
    void OnDrag(const SignalHangarDrag& drag);
    void OnAutoMerge(const SignalAutoMergeTrigger& trigger);
    void EndDrag(int from);
    bool IsDragged(const std::shared_ptr<Unit>& unit) const;

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<SpriteUnitsDatabase> _spriteUnits;
    std::shared_ptr<HangarsManager> _hangarsManager;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<ITutorialController> _tutorial;
    std::shared_ptr<IDragResolver> _dragResolver;
    rx::CompositeDisposable _disposable;
    // The drag this controller began and has not ended: its hangar and unit.
    std::optional<int> _dragFrom;
    std::shared_ptr<Unit> _draggedUnit;
};

}  // namespace tindrel
