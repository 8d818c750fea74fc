/*
 * Keeps the score leaderboard in step with the replies carried by SignalLeaderboardList.
 * Initialize builds the pinned row for the player first and then subscribes; each reply updates
 * the remembered place, the pinned row with the cup number, and finally the list. The list rows
 * and the pinned row are filled through the same SetItemView call with the same place and nick.
 */
#include "ui/shop/rankings/LeaderboardController.h"

#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalLeaderboardList.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/di/SignalBus.h"
#include "ui/framework/collections/RefillRows.h"
#include "webapi/records/LeaderboardReply.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "LeaderboardController";
}

LeaderboardController::LeaderboardController(std::shared_ptr<LeaderboardView> view,
                                             std::shared_ptr<di::SignalBus> signalBus,
                                             std::shared_ptr<IIconsDatabase> icons,
                                             std::shared_ptr<IFactory<LeaderboardItemView>> factory,
                                             std::shared_ptr<PlayerProfile> profile)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _icons(std::move(icons)),
      _factory(std::move(factory)),
      _profile(std::move(profile)) {}

void LeaderboardController::Initialize() {
    // The pinned row must exist before the subscription, since SetMyPlace uses it without a null
    // check.
    CreateMyPlace();
    _disposable += SubscribeTotal<SignalLeaderboardList>(
        *_signalBus, Tag, [this](const SignalLeaderboardList& signal) { SpawnLeaderPlaces(signal.Reply); });
    _disposable += SubscribeClick(View->Close, [this] { _signalBus->Fire(SignalWindowBack()); });
}

void LeaderboardController::Dispose() { _disposable.Dispose(); }

void LeaderboardController::CreateMyPlace() {
    _myLeaderboardItem = _factory->Create();
    _myLeaderboardItem->Root().SetParent(&View->MyLeaderboardPlace, false);
    _myLeaderboardItem->Show();
    _myLeaderboardItem->ResetMyPlace();
    // The dash stands in the cup until a reply brings a real place.
    View->CupPlace->SetText("-");
}

void LeaderboardController::SpawnLeaderPlaces(const LeaderboardReply& reply) {
    // Set before any row is filled, because both the pinned row and the list rows are given
    // _myPlace. A reply without MyPlace gives -1.
    _myPlace = reply.MyPlace ? reply.MyPlace->Place : -1;
    if (reply.MyPlace) SetMyPlace(*reply.MyPlace);
    RefillRows(View->LeaderboardCollection, reply.Top, [this](LeaderboardItemView& row, const LeaderboardPlace& place, std::size_t) {
        row.SetItemView(place, _myPlace, *_icons, ranking::SpaceGrouped(), _profile->Nick);
    });
}

// An unranked player keeps what the pinned row and the cup showed.
void LeaderboardController::SetMyPlace(const LeaderboardPlace& place) {
    // A reply can carry MyPlace and still hold -1 in it, so having the record is not enough to
    // count as ranked.
    if (place.Place == -1) return;
    _myLeaderboardItem->SetItemView(place, _myPlace, *_icons, ranking::SpaceGrouped(), _profile->Nick);
    View->CupPlace->SetText(ranking::PlaceText(place.Place, ranking::SpaceGrouped()));
}

}  // namespace tindrel
