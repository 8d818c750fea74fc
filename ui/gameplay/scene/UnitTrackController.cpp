/*
 * Keeps the row of track places and its counter in line with the player's profile and the
 * location's style. Three signals drive it: a track change refreshes the busy marks, a level-up
 * may lengthen the row, and new location settings repaint it. Counts are read afresh from the
 * profile and the income manager at each refresh, so the place colour is the one piece of display
 * state remembered here.
 */
#include "ui/gameplay/scene/UnitTrackController.h"

#include <string>
#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "economy/track/IncomeManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalLevelUp.h"
#include "foundation/signals/SignalLocationSettings.h"
#include "foundation/signals/SignalTrackUnit.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/widgets/Text.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "UnitTrackController";
}

UnitTrackController::UnitTrackController(std::shared_ptr<UnitTrackView> view, std::shared_ptr<di::SignalBus> signalBus,
                                         std::shared_ptr<IncomeManager> incomeManager,
                                         std::shared_ptr<PlayerProfile> profile)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _incomeManager(std::move(incomeManager)),
      _profile(std::move(profile)) {}

void UnitTrackController::Initialize() {
    // The income fires the track's signals between its own steps: a failing handler is logged and skipped.
    _disposable += SubscribeTotal<SignalTrackUnit>(*_signalBus, Tag,
                                                   [this](const SignalTrackUnit& signal) { OnTrackUnit(signal.Type); });
    // A new level can raise the number of places, so the row is measured again and not just its
    // busy marks.
    _disposable += SubscribeTotal<SignalLevelUp>(*_signalBus, Tag, [this] { SetPlaces(); });
    _disposable += SubscribeTotal<SignalLocationSettings>(
        *_signalBus, Tag, [this](const SignalLocationSettings& signal) { Recolour(signal.LocationStyleVo); });
    // Fills the row at once from the current profile, without waiting for a first signal.
    SetPlaces();
}

void UnitTrackController::Dispose() { _disposable.Dispose(); }

void UnitTrackController::OnTrackUnit(TrackActionType type) {
    switch (type) {
        // None is passed over silently, while a value outside the enumeration falls out of the
        // switch and is logged.
        case TrackActionType::None: return;
        case TrackActionType::Add:
        case TrackActionType::Remove: RefreshBusyPlaces(); return;
    }
    core::Log::Warning(Tag, "A track signal of an unknown type " + std::to_string(static_cast<int>(type)) +
                                " is skipped");
}

// Places are added but not taken away: with 3 shown and a maximum of 5, two are added, and with a
// lower maximum the row keeps its length. New places take the remembered colour, since the last
// repaint could not reach them.
void UnitTrackController::SetPlaces() {
    auto& places = View->TrackPlaceCollection;
    const int maxPlace = _incomeManager->GetMaxPlace(*_profile);
    while (places.Count() < maxPlace) places.AddItem()->SetColor(_placeColor);
    RefreshBusyPlaces();
}

void UnitTrackController::RefreshBusyPlaces() {
    const int count = static_cast<int>(_profile->WorkingUnits.Count());
    View->CountPlaces->SetText(std::to_string(count) + "/" + std::to_string(_incomeManager->GetMaxPlace(*_profile)));
    // The busy places are the last ones of the row.
    const auto& items = View->TrackPlaceCollection.GetItems();
    int busy = 0;
    // Walks from the end of the row. With 5 places and 2 working units the last two become busy
    // and the first three free. Free places are written as well, which clears marks left by a
    // removed unit.
    for (auto it = items.rbegin(); it != items.rend(); ++it, ++busy) (*it)->SetBusy(busy < count);
}

void UnitTrackController::Recolour(const LocationStyleVo& style) {
    // Remembered before painting, so that places added later by SetPlaces match the rest.
    _placeColor = {style.TrackPlaceColor.r, style.TrackPlaceColor.g, style.TrackPlaceColor.b, style.TrackPlaceColor.a};
    if (ui::Text* text = View->CountPlaces->Widget()) text->TintColor = _placeColor;
    for (const auto& place : View->TrackPlaceCollection.GetItems()) place->SetColor(_placeColor);
}

}  // namespace tindrel
