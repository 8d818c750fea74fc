/*
 * Turns hangar drag signals into what the pointer shows and what happens to the unit on release.
 * OnDrag draws the dragged unit, then chooses by target between removing, using, moving and
 * merging, and leaves the change itself to the drag resolver. EndDrag closes a drag for the view
 * and for listeners. The unit remembered at the beginning of a drag also makes OnAutoMerge leave
 * that unit alone.
 */
#include "ui/gameplay/board/DragableHangarController.h"

#include <string>
#include <utility>

#include "economy/board/HangarsManager.h"
#include "economy/board/IDragResolver.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/economy/SpriteUnitsDatabase.h"
#include "foundation/interfaces/ITutorialController.h"
#include "foundation/items/Hangar.h"
#include "foundation/items/Unit.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalAutoMergeTrigger.h"
#include "foundation/signals/SignalHangarDrag.h"
#include "foundation/signals/SignalHangarDragState.h"
#include "foundation/signals/SignalTrashBinUse.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "ui/framework/helpers/HangarHelper.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "DragableHangarController";
}

DragableHangarController::DragableHangarController(std::shared_ptr<DragableHangarView> view,
                                                   std::shared_ptr<di::SignalBus> signalBus,
                                                   std::shared_ptr<SpriteUnitsDatabase> spriteUnits,
                                                   std::shared_ptr<HangarsManager> hangarsManager,
                                                   std::shared_ptr<PlayerProfile> profile,
                                                   std::shared_ptr<ITutorialController> tutorial,
                                                   std::shared_ptr<IDragResolver> dragResolver)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _spriteUnits(std::move(spriteUnits)),
      _hangarsManager(std::move(hangarsManager)),
      _profile(std::move(profile)),
      _tutorial(std::move(tutorial)),
      _dragResolver(std::move(dragResolver)) {}

void DragableHangarController::Initialize() {
    _disposable += SubscribeTotal<SignalHangarDrag>(*_signalBus, Tag, [this](const SignalHangarDrag& s) { OnDrag(s); });
    _disposable +=
        SubscribeTotal<SignalAutoMergeTrigger>(*_signalBus, Tag, [this](const SignalAutoMergeTrigger& s) { OnAutoMerge(s); });
}

void DragableHangarController::Dispose() { _disposable.Dispose(); }

// The drag's state is cleared before the End signal goes out, so a handler that triggers an
// automatic merge no longer finds the unit held.
void DragableHangarController::EndDrag(int from) {
    _dragFrom.reset();
    _draggedUnit.reset();
    _signalBus->Fire(SignalHangarDragState(DragState::End, from));
    View->Hide();
}

void DragableHangarController::OnDrag(const SignalHangarDrag& drag) {
    const int from = drag.FromHangarIndex;
    if (!_dragResolver->CanBeDragged(from)) {
        // The unit left its hangar since the drag began (an automatic merge, a
        // box opened): the drag still ends, or the board and the HUD would wait for ever.
        if (drag.DragState == DragState::End && _dragFrom == from) EndDrag(from);
        return;
    }
    if (drag.DragState == DragState::Begin) {
        _signalBus->Fire(SignalHangarDragState(DragState::Begin, from));
        // Remembering the source lets the check above end only the drag that began at this hangar.
        _dragFrom = from;
    }
    View->Show();
    View->OnDrag(drag.DragPosition.x, drag.DragPosition.y);

    // Only a unit that is not working goes further; an empty hangar or another kind of item stops
    // here.
    const auto& item = _hangarsManager->Get(*_profile, from)->GetItem();
    if (!item || item->Type() != ItemType::Unit) return;
    auto unit = std::static_pointer_cast<Unit>(item);
    if (unit->IsWorking) return;
    // The unit is recorded at Begin only, as IsDragged needs the one the player picked up.
    if (drag.DragState == DragState::Begin) _draggedUnit = unit;
    // A unit without a model falls back to the sprite of level 0.
    View->SetItemSprite(_spriteUnits->Get(unit->Model ? unit->Model->Level : 0));

    const int to = drag.ToHangarIndex;
    switch (to) {
        case HangarHelper::TrashBin:
            // The drag ends before the resolver changes the board, so listeners get End first. The
            // local shared pointer keeps the unit alive after EndDrag drops _draggedUnit.
            EndDrag(from);
            _dragResolver->Remove(unit);
            _signalBus->Fire(SignalTrashBinUse());
            return;
        case HangarHelper::Runway:
            EndDrag(from);
            _dragResolver->Use(unit);
            return;
        case HangarHelper::OnlyMove:
            // The pointer is over no target yet, so the drag goes on with only the view updated.
            return;
        default:
            break;
    }
    // The named targets were handled above, so a negative index here means no hangar; ending now
    // also keeps it out of the hangar lookup below.
    if (to < 0) {
        EndDrag(from);
        return;
    }
    const auto& target = _hangarsManager->Get(*_profile, to)->GetItem();
    if (!target) {
        EndDrag(from);
        _dragResolver->Move(from, to);
        return;
    }
    switch (target->Type()) {
        case ItemType::Box:
            // A box cannot take a unit, so the drag ends and the unit stays where it was.
            EndDrag(from);
            return;
        case ItemType::Unit:
            // Passing over another unit must not merge at once; the two are resolved only when the
            // player lets go.
            if (drag.DragState != DragState::End) return;
            EndDrag(from);
            _dragResolver->ResolveDrag(unit, std::static_pointer_cast<Unit>(target));
            return;
        default:
            EndDrag(from);
            _dragResolver->Move(from, to);
            return;
    }
}

bool DragableHangarController::IsDragged(const std::shared_ptr<Unit>& unit) const {
    // Units are compared by Id, so two objects that stand for the same unit still match; with no
    // drag under way the answer is false.
    return _draggedUnit && unit && _draggedUnit->Id == unit->Id;
}

void DragableHangarController::OnAutoMerge(const SignalAutoMergeTrigger& trigger) {
    // Automatic merges are ignored until the tutorial is complete, while merges made by dragging
    // still work.
    if (!_tutorial->IsTutorialComplete()) return;
    // The unit under the pointer stays where the player holds it.
    if (IsDragged(trigger.From) || IsDragged(trigger.To)) {
        core::Log::Info(Tag, "An automatic merge of the unit being dragged is skipped");
        return;
    }
    _dragResolver->ResolveDrag(trigger.From, trigger.To);
}

}  // namespace tindrel
