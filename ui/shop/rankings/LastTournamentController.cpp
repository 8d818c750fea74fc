/*
 * Shows the previous tournament's results: Initialize subscribes to SignalLastTournamentStats, and
 * each reply it carries is handed to SpawnLeaderPlaces, which refills the view's list. The close
 * button only fires SignalWindowBack. The controller sends no request of its own;
 * ValtorLeaderboardController asks for the results when its button is clicked.
 */
#include "ui/shop/rankings/LastTournamentController.h"

#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/signals/SignalLastTournamentStats.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/di/SignalBus.h"
#include "ui/framework/collections/RefillRows.h"
#include "webapi/records/PreviousTournamentStatsReply.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "LastTournamentController";
}

LastTournamentController::LastTournamentController(std::shared_ptr<LastTournamentView> view,
                                                   std::shared_ptr<di::SignalBus> signalBus,
                                                   std::shared_ptr<IIconsDatabase> icons)
    : UiController(std::move(view)), _signalBus(std::move(signalBus)), _icons(std::move(icons)) {}

void LastTournamentController::Initialize() {
    // The callbacks capture this, so both subscriptions are kept in _disposable and end with
    // Dispose.
    _disposable += SubscribeTotal<SignalLastTournamentStats>(
        *_signalBus, Tag, [this](const SignalLastTournamentStats& signal) { SpawnLeaderPlaces(signal.Reply); });
    _disposable += SubscribeClick(View->CloseButton, [this] { _signalBus->Fire(SignalWindowBack()); });
}

void LastTournamentController::Dispose() { _disposable.Dispose(); }

// The row index is ignored, because a row is built from its entry, the icons and the space-grouped
// number format alone.
void LastTournamentController::SpawnLeaderPlaces(const PreviousTournamentStatsReply& reply) {
    RefillRows(View->Collection, reply.Top, [this](LastTournamentItemView& row, const PreviousTournamentEntry& entry, std::size_t) {
        row.SetItemView(entry, *_icons, ranking::SpaceGrouped());
    });
}

}  // namespace tindrel
