/*
 * Follows hangar drags from the signal bus and turns pointer hovers into highlights on the board.
 * Drag signals set or clear the remembered drag, and hover callbacks do nothing unless one is
 * remembered. A hover reads both hangars' items from the manager, changes the target's view and
 * records its index, which the end of the drag uses to restore that view.
 */
#include "ui/gameplay/board/HangarsHoverController.h"

#include <exception>
#include <string>
#include <utility>

#include "economy/board/HangarsManager.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/items/Hangar.h"
#include "foundation/items/Unit.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "ui/framework/board/HangarsView.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "HangarsHoverController";
}

HangarsHoverController::HangarsHoverController(std::shared_ptr<di::SignalBus> signalBus,
                                               std::shared_ptr<HangarsView> view,
                                               std::shared_ptr<PlayerProfile> profile,
                                               std::shared_ptr<HangarsManager> hangarsManager)
    : _signalBus(std::move(signalBus)),
      _view(std::move(view)),
      _profile(std::move(profile)),
      _hangarsManager(std::move(hangarsManager)) {}

void HangarsHoverController::Initialize() {
    _disposable += SubscribeTotal<SignalHangarDrag>(*_signalBus, Tag, [this](const SignalHangarDrag& s) { OnDrag(s); });
}

void HangarsHoverController::Dispose() { _disposable.Dispose(); }

void HangarsHoverController::OnHangarAdded(const std::shared_ptr<HangarView>& view) {
    // An exception from the lookups is logged with the hangar's index and goes no further, so a
    // failed hover costs only its highlight.
    view->ListenHover([this](int index, bool hover) {
        try {
            OnHover(index, hover);
        } catch (const std::exception& error) {
            core::Log::Error(Tag, std::string("A hover over hangar ") + std::to_string(index) + " is skipped: " + error.what());
        }
    });
}

void HangarsHoverController::OnDrag(const SignalHangarDrag& drag) {
    // One drag is followed at a time: while a drag from hangar 2 is remembered, a Begin or End
    // from hangar 5 is ignored.
    if (_dragableState && _dragableState->FromHangarIndex != drag.FromHangarIndex) return;
    switch (drag.DragState) {
        case DragState::End:
            Reset();
            break;
        case DragState::Begin:
            _dragableState = drag;
            break;
        case DragState::Drag:
            break;
    }
}

bool HangarsHoverController::IsHighlightable(const GameItem& item) {
    // The type test has to come first, because the static_cast is valid only for a Unit.
    if (item.Type() == ItemType::Unit) return !static_cast<const Unit&>(item).IsWorking;
    return false;
}

void HangarsHoverController::OnHover(int index, bool hover) {
    if (!_dragableState || index == _dragableState->FromHangarIndex) return;
    const auto& dragged = _hangarsManager->Get(*_profile, _dragableState->FromHangarIndex)->GetItem();
    if (!dragged || !IsHighlightable(*dragged)) return;
    const auto& items = _view->Collection.GetItems();
    // The index addresses the view collection as well as the manager's hangars, so it is checked
    // against the views before either is used for the target.
    if (index < 0 || index >= static_cast<int>(items.size())) {
        core::Log::Warning(Tag, "No hangar view at " + std::to_string(index) + " to light");
        return;
    }
    HangarView& view = *items[static_cast<size_t>(index)];
    const auto& target = _hangarsManager->Get(*_profile, index)->GetItem();
    // An occupied hangar is tinted and an empty one shows its pad. A target that cannot be
    // highlighted returns early and leaves the recorded index as it was.
    if (target) {
        if (!IsHighlightable(*target)) return;
        view.SetItemTransparency(hover ? TintType::Working : TintType::Default);
    } else {
        view.SetPadHover(hover);
    }
    _currentHoverIndex = index;
}

void HangarsHoverController::Reset() {
    _dragableState.reset();
    const auto& items = _view->Collection.GetItems();
    // The index is checked again because the collection may have changed since the hover.
    if (_currentHoverIndex >= 0 && _currentHoverIndex < static_cast<int>(items.size())) {
        HangarView& view = *items[static_cast<size_t>(_currentHoverIndex)];
        // Which of the two effects was applied is not recorded, so both are undone.
        view.SetItemTransparency(TintType::Default);
        view.SetPadHover(false);
        _currentHoverIndex = -1;
    }
}

}  // namespace tindrel
