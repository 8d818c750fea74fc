/*
 * Builds the map rows once in Initialize and afterwards keeps one number, the zero-based index of
 * the centred location, in step with the scroll view. Taps, drags and each showing of the map
 * change that index first and then scroll to Position(), which multiplies it by the space between
 * locations. Level changes take another path: a subscription to the current location holder passes
 * them to the animation controller. The rows, the space and that subscription depend on each
 * other, so their order in CreateLevels matters.
 */
#include "ui/shop/locations/LevelLocationsController.h"

#include <cmath>
#include <string>
#include <utility>

#include "economy/locations/ICurrentLocationHolder.h"
#include "economy/locations/ILevelLocationsService.h"
#include "economy/locations/ILocationInfoService.h"
#include "foundation/content/economy/ILevelLocationSettingsDatabase.h"
#include "foundation/content/economy/ILevelLocationsDatabase.h"
#include "foundation/interfaces/ITutorialController.h"
#include "foundation/signals/SignalChestPreviewRequest.h"
#include "foundation/signals/SignalLocationClick.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "ui/framework/locations/IDrawingPathAnimation.h"
#include "ui/shop/locations/ILevelLocationAnimationController.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "LevelLocationsController";

}  // namespace

LevelLocationsController::LevelLocationsController(
    std::shared_ptr<LevelLocationsView> view, std::shared_ptr<di::SignalBus> signalBus,
    std::shared_ptr<ITutorialController> tutorialController, std::shared_ptr<ILocationInfoService> locationInfoService,
    std::shared_ptr<ILevelLocationAnimationController> animationController,
    std::shared_ptr<ILevelLocationsDatabase> levelLocationsDatabase,
    std::shared_ptr<ILevelLocationSettingsDatabase> levelLocationSettingsDatabase,
    std::shared_ptr<ILevelLocationsService> levelLocationsService,
    std::shared_ptr<ICurrentLocationHolder> currentLocationHolder,
    std::shared_ptr<IDrawingPathAnimation> drawingPathAnimation)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _tutorialController(std::move(tutorialController)),
      _locationInfoService(std::move(locationInfoService)),
      _animationController(std::move(animationController)),
      _levelLocationsDatabase(std::move(levelLocationsDatabase)),
      _levelLocationSettingsDatabase(std::move(levelLocationSettingsDatabase)),
      _levelLocationsService(std::move(levelLocationsService)),
      _currentLocationHolder(std::move(currentLocationHolder)),
      _drawingPathAnimation(std::move(drawingPathAnimation)) {}

void LevelLocationsController::Initialize() {
    _disposable += SubscribeClick(View->CloseButton, [this] { _signalBus->Fire(SignalWindowBack()); });
    _disposable += View->VerticalScrollRectView.OnEndDragObservable.Subscribe(
        [this](const std::shared_ptr<const ui::PointerEventData>& data) {
            // A drag that ends without event data is ignored and leaves the index as it was.
            if (data) RefreshScrollView();
        });
    CreateLevels();
}

void LevelLocationsController::Dispose() { _disposable.Dispose(); }

// Changes the index only. Callers scroll afterwards, because Position() is computed from the new
// value.
void LevelLocationsController::SetLevelIndex(int32_t index) {
    _levelIndex.SetValue(index);
}

// The animation controller gets its level and setting before the subscription at the end, since
// that subscription delivers a value at once and the controller must already know which level is
// on show.
void LevelLocationsController::CreateLevels() {
    const int32_t current = _currentLocationHolder->Level().Value();
    _animationController->SetLocationLevel(current);
    _animationController->SetAnimationSetting(_levelLocationSettingsDatabase->GetLocationOpenAnimationSetting());

    const auto& locations = _levelLocationsDatabase->GetLocations();
    // Rows are added from the last location to the first, which puts the first at the bottom. The
    // size is made signed before the subtraction, so an empty list gives -1 and the loop is
    // skipped instead of wrapping round.
    for (int32_t i = static_cast<int32_t>(locations.size()) - 1; i >= 0; --i) {
        const LocationVo& location = locations[static_cast<size_t>(i)];
        auto row = View->Collection.AddItem();
        // Rows are found by this level, while taps work with location.Id and scroll to index id -
        // 1. The two agree only while the ids run 1, 2, 3 in list order.
        row->Level = i + 1;
        row->InitializeElement(_signalBus, "LocationLevel" + std::to_string(i + 1));
        row->SetLocationName(core::Format("{0}. {1}", {location.Id, location.Name}));
        row->SetLocationSetting(_levelLocationSettingsDatabase->GetLocationSettingById(location.Id));
        // Copied so that the click callbacks, which outlive the loop, hold the number and not a
        // reference to the location.
        const int32_t id = location.Id;
        _disposable += SubscribeClick(row->LocationButton, [this, id] { OnLocationClick(id); });
        // Index i belongs to level i + 1, so this covers the levels already reached. With current
        // 3, rows 1 to 3 lose their chest and rows from 4 up get a chest click.
        if (i < current) {
            row->DisableIslandClickTransition();
            row->HideChest();
        } else {
            _disposable += SubscribeClick(row->ChestButton, [this, id] { OnChestLocationClick(id - 1); });
        }
    }
    // Needs all the rows in place, as it walks the finished collection.
    CheckAvailableLocations();
    const int rows = View->Collection.Count();
    // Scroll positions run from 0 to 1, and n rows have n - 1 gaps: five rows give 0.25. One row
    // or none gives 0, which avoids a division by zero. It is set before the subscription below,
    // whose callback reads it.
    _locationSpace = rows >= 2 ? 1.0f / static_cast<float>(rows - 1) : 0.0f;

    // The first value is the level just shown as reached: it plays nothing.
    _disposable += _currentLocationHolder->Level().Subscribe(
        [this](const int32_t& level) { _animationController->PlayAnimationOpenLocation(level, _locationSpace); });
}

void LevelLocationsController::CheckAvailableLocations() {
    const int32_t current = _currentLocationHolder->Level().Value();
    const auto& rows = View->Collection.GetItems();
    // Walks backwards because the rows were added last level first, so the paths are drawn from
    // the bottom of the map upwards.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        LevelLocationItemView& row = **it;
        const bool reached = current >= row.Level;
        row.SetLocationActive(reached);
        // Each path leads to its row from the one before; level 1 has none before it, so nothing
        // is drawn for it.
        if (reached && row.Level != 1) _drawingPathAnimation->DrawPath(row.DollyPath, DrawnPathSpace);
    }
}

void LevelLocationsController::Show() {
    View->Show();
    OnConditionTransition();
}

void LevelLocationsController::OnConditionTransition() {
    if (_levelLocationsService->IsCanTransition()) {
        // At the last location there is no row of the next level; Row then logs a warning and
        // returns null, and no mark is set.
        if (LevelLocationItemView* next = Row(_currentLocationHolder->Level().Value() + 1)) {
            next->SetActiveLocationOpenNotification(true);
        }
    }
    // While the tutorial is running the map is not moved, and index and scroll position stay as
    // they were.
    if (_tutorialController->IsTutorialComplete()) ScrollToCurrentLocation();
}

void LevelLocationsController::ScrollToCurrentLocation() {
    SetLevelIndex(_currentLocationHolder->Level().Value() - 1);
    // Jumps without a duration, so the map opens on the current location instead of gliding there.
    View->VerticalScrollRectView.SetPosition(Position());
}

void LevelLocationsController::OnLocationClick(int32_t locationId) {
    // The index counts from 0 and the ids from 1. With index 2 the centred location is 3: a tap on
    // 3 opens its information, a tap on 5 scrolls to index 4.
    const int32_t centred = _levelIndex.Value() + 1;
    _signalBus->Fire(SignalLocationClick(centred));
    if (locationId == centred) {
        _locationInfoService->OpenLocationInfo(locationId);
    } else {
        ScrollByClick(locationId);
    }
}

void LevelLocationsController::ScrollByClick(int32_t locationId) {
    SetLevelIndex(locationId - 1);
    View->VerticalScrollRectView.SetPositionWithDuration(Position(), ScrollDuration);
}

void LevelLocationsController::OnChestLocationClick(int32_t chestIndex) {
    // Chest clicks pass id - 1, so this compares two zero-based indices. Only the centred chest
    // opens its preview; another one is first scrolled to and needs a second tap.
    if (chestIndex == _levelIndex.Value()) {
        _signalBus->Fire(SignalChestPreviewRequest(chestIndex));
        _signalBus->Fire(SignalWindowOpen(std::string("ChestPreviewWindow")));
        return;
    }
    SetLevelIndex(chestIndex);
    View->VerticalScrollRectView.SetPositionWithDuration(Position(), ScrollDuration);
}

void LevelLocationsController::RefreshScrollView() {
    const int32_t rows = View->Collection.Count();
    // Without rows the upper limit below would be -1, so an empty map leaves early.
    if (rows == 0) return;
    const int32_t index = _levelIndex.Value();
    int32_t next = index;
    // A map of one location has no space between locations: every drag ends on it.
    if (_locationSpace > 0.0f) {
        const float position = View->VerticalScrollRectView.VerticalNormalizedPosition();
        // Rounds to the nearest location. With a space of 0.25, a drag from index 0 to position
        // 0.8 gives 3.2 and ends on index 3.
        next = static_cast<int32_t>(std::nearbyint(position / _locationSpace));
        // A drag too short to reach another location still moves one step its way. From index 2,
        // at 0.5, a release at 0.6 rounds back to 2 and, being above 0.5, goes on to 3; a release
        // exactly at 0.5 stays.
        if (next == index) {
            if (position > Position()) {
                next = index + 1;
            } else if (position < Position()) {
                next = index - 1;
            }
        }
    }
    // The map holds no location beyond its first and its last.
    if (next < 0) next = 0;
    // A pull beyond the top can give one index too many: with five rows, 5 becomes 4 again.
    if (next > rows - 1) next = rows - 1;
    SetLevelIndex(next);
    View->VerticalScrollRectView.SetPositionWithDuration(Position(), ScrollDuration);
}

// Callers must check for null, as asking for the level after the last one is an ordinary case.
LevelLocationItemView* LevelLocationsController::Row(int32_t level) const {
    if (LevelLocationItemView* row = View->FindRow(level)) return row;
    core::Log::Warning(Tag, "No map row of level " + std::to_string(level));
    return nullptr;
}

}  // namespace tindrel
