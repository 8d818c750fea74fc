/*
 * Plays the opening of a map location as a chain of timed steps, then leaves the map for the chest
 * window. PlayAnimationOpenLocation blocks taps, scrolls and waits, then starts the path drawing;
 * OnPathDrawn animates the row, and after another wait CloseMap ends the chain. Each step starts
 * the next from a callback and finds its row afresh by level. Once taps are blocked, a missing row
 * leads to CloseMap, which unblocks them.
 */
#include "ui/shop/locations/LevelLocationAnimationController.h"

#include <string>
#include <utility>

#include "economy/locations/ICurrentLocationHolder.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Scheduler.h"
#include "ui/framework/locations/IDrawingPathAnimation.h"
#include "ui/framework/locations/LevelLocationViews.h"
#include "ui/framework/windows/IUiFilter.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "LevelLocationAnimationController";
// No object has this id: the filter lets no tap through.
constexpr int NoObject = -1;

}  // namespace

LevelLocationAnimationController::LevelLocationAnimationController(
    std::shared_ptr<LevelLocationsView> view, std::shared_ptr<di::SignalBus> signalBus,
    std::shared_ptr<IUiFilter> uiFilter, std::shared_ptr<ICurrentLocationHolder> currentLocationHolder,
    std::shared_ptr<IDrawingPathAnimation> drawingPathAnimation, std::shared_ptr<rx::Scheduler> scheduler)
    : _view(std::move(view)),
      _signalBus(std::move(signalBus)),
      _uiFilter(std::move(uiFilter)),
      _currentLocationHolder(std::move(currentLocationHolder)),
      _drawingPathAnimation(std::move(drawingPathAnimation)),
      _scheduler(std::move(scheduler)) {
    if (!_view) core::ThrowArgumentNullException("view");
    if (!_uiFilter) core::ThrowArgumentNullException("uiFilter");
    if (!_drawingPathAnimation) core::ThrowArgumentNullException("drawingPathAnimation");
    if (!_scheduler) core::ThrowArgumentNullException("scheduler");
}

void LevelLocationAnimationController::PlayAnimationOpenLocation(int32_t level, float locationSpace) {
    // Each level plays at most once and lower ones are skipped: after level 4, calls with 4 or 3
    // return and 5 goes on. The level is recorded even if its row is then not found.
    if (_locationLevel >= level) return;
    _locationLevel = level;
    LevelLocationItemView* row = _view->FindRow(level);
    if (row == nullptr) {
        core::Log::Warning(Tag, "No map row of level " + std::to_string(level) + ": nothing is played");
        return;
    }
    // Set only once the row is known to exist, because the returns above do not pass through
    // CloseMap, which drops the filter.
    _uiFilter->SetFilter({NoObject});
    if (LevelLocationItemView* current = _view->FindRow(_currentLocationHolder->Level().Value())) {
        current->SetActiveLocationOpenNotification(false);
    }
    // Scrolls in two stages, first to the place before the new one. For level 5 and a spacing of
    // 300 this goes to 900, and the scroll that accompanies the path goes on to 1200.
    _view->VerticalScrollRectView.SetPositionWithDuration(static_cast<float>(level - 2) * locationSpace,
                                                          _animationSetting.DurationScrollBeforePath);
    _beforeDrawing = _scheduler->Timer(_animationSetting.TimeBeforeDrawingPath, [this, level, locationSpace] {
        // The row is looked up again since the map may have changed during the wait, and the
        // earlier pointer may no longer be valid.
        LevelLocationItemView* drawn = _view->FindRow(level);
        if (drawn == nullptr) {
            CloseMap();
            return;
        }
        _view->VerticalScrollRectView.SetPositionWithDuration(static_cast<float>(level - 1) * locationSpace,
                                                              _animationSetting.DurationScrollWithPath);
        _drawingPathAnimation->PlayDrawPathAnimation(drawn->DollyPath, _animationSetting.PathDrawingTime,
                                                     _animationSetting.LaneSpacing, [this, level] { OnPathDrawn(level); });
    });
}

void LevelLocationAnimationController::OnPathDrawn(int32_t level) {
    LevelLocationItemView* row = _view->FindRow(level);
    if (row == nullptr) {
        CloseMap();
        return;
    }
    // The wait before closing starts when the row reports its animation done, not when that
    // animation begins.
    row->SetLocationActiveAnimation([this] {
        _beforeClosing = _scheduler->Timer(_animationSetting.TimeBeforeClosingMap, [this] { CloseMap(); });
    });
}

void LevelLocationAnimationController::CloseMap() {
    // Taps are let through before the windows change, so the chest window does not open under the
    // filter. The signal to go back precedes the one that opens the chest.
    _uiFilter->DropFilter();
    _signalBus->Fire(SignalWindowBack());
    _signalBus->Fire(SignalWindowOpen(std::string("ChestOpenWindow")));
}

// Ends the two waits, whose callbacks use this object and must not fire after it is gone.
void LevelLocationAnimationController::Dispose() {
    _beforeDrawing.Dispose();
    _beforeClosing.Dispose();
}

}  // namespace tindrel
