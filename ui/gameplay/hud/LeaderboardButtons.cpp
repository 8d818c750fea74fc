/*
 * Takes the leaderboard and tournament HUD buttons through the same stages. Initialize sets a
 * placeholder caption and listens for clicks; ContentUnlock shows the button on its intro content
 * and unlocks it on its full content. Unlocking subscribes to the signal that carries the ranking
 * reply and then asks the api for the ranking, so the player's rank reaches the HUD through the
 * bus and not as a return value. _isUnlocked decides whether a click opens the window or tells the
 * unlock level. Subscriptions gather in _disposable, which Dispose releases.
 */
#include "ui/gameplay/hud/LeaderboardButtons.h"

#include <utility>

#include "backend/leaderboards/ValtorLeaderboardManager.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/economy/IGameContentDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalHardCurrencyLeaderboardList.h"
#include "foundation/signals/SignalLeaderboardList.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Scheduler.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Text.h"
#include "ui/framework/hud/GameplayHudView.h"
#include "ui/framework/rankings/RankingViews.h"
#include "webapi/records/LeaderboardPlace.h"

namespace tindrel {

// An empty optional gives "-" before myPlace is dereferenced; a place that exists is formatted by
// ranking::RankPlaceText, negative numbers included.
std::string RankText(const std::optional<LeaderboardPlace>& myPlace) {
    return myPlace ? ranking::RankPlaceText(myPlace->Place) : "-";
}

LeaderboardButtonGameHudController::LeaderboardButtonGameHudController(
    std::shared_ptr<GameplayHudView> view, std::shared_ptr<IAnalyticsWrapper> analytics,
    std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IGameContentDatabase> contents,
    std::shared_ptr<IValtorApiManager> api, std::shared_ptr<ILocalizationProvider> localization)
    : AButtonGameplayHudController(std::move(view), std::move(analytics), std::move(signalBus)),
      _contents(std::move(contents)),
      _api(std::move(api)),
      _localization(std::move(localization)) {
    // The checks read the members because the parameters have already been moved from. The view,
    // analytics and bus went to the base class and are not checked here.
    if (!_contents) core::ThrowArgumentNullException("contents");
    if (!_api) core::ThrowArgumentNullException("api");
    if (!_localization) core::ThrowArgumentNullException("localization");
}

void LeaderboardButtonGameHudController::Initialize() {
    // This caption stays until ContentUnlock replaces it with the rank caption.
    View->LeaderboardButtonText->SetText(_localization->Find("Ui.GameplayHud.Coming"));
    _disposable += ListenClick(View->Rank, "LeaderboardButtonGameHudController", [this] { OnClick(); });
}

void LeaderboardButtonGameHudController::Dispose() { _disposable.Dispose(); }

// Handles two keys on their own: LeaderboardIntro makes the button visible but leaves it locked,
// Leaderboard unlocks it without touching its visibility. Any other key changes nothing.
void LeaderboardButtonGameHudController::ContentUnlock(const SignalContentUnlocked& signal) {
    const GameContentType key = signal.GameContent.Key;
    if (key == GameContentType::LeaderboardIntro) SetVisible(View->Rank, true);
    // A repeated Leaderboard unlock ends here; otherwise it would add a second subscription and
    // send a second request.
    if (key != GameContentType::Leaderboard || _isUnlocked) return;
    _isUnlocked = true;
    // Subscribing comes before GetLeaderboard below, so that a reply cannot arrive while nobody
    // listens.
    _disposable += SubscribeTotal<SignalLeaderboardList>(
        *SignalBus, "LeaderboardButtonGameHudController",
        [this](const SignalLeaderboardList& list) { View->LeaderRank->SetText(RankText(list.Reply.MyPlace)); });
    View->LeaderboardButtonText->SetText(_localization->Find("Ui.GameplayHud.Rank"));
    _api->GetLeaderboard();
}

void LeaderboardButtonGameHudController::OnClick() {
    if (_isUnlocked) {
        OpenWindow("LeaderboardWindow", "leaderboard");
    } else {
        NotifyUnlockLevel(*_contents, GameContentType::Leaderboard);
    }
}

ValtorLeaderboardButtonGameHudController::ValtorLeaderboardButtonGameHudController(
    std::shared_ptr<GameplayHudView> view, std::shared_ptr<IAnalyticsWrapper> analytics,
    std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IGameContentDatabase> contents,
    std::shared_ptr<IValtorApiManager> api, std::shared_ptr<ILocalizationProvider> localization,
    std::shared_ptr<ValtorLeaderboardManager> leaderboardManager, std::shared_ptr<rx::Scheduler> scheduler)
    : AButtonGameplayHudController(std::move(view), std::move(analytics), std::move(signalBus)),
      _contents(std::move(contents)),
      _api(std::move(api)),
      _localization(std::move(localization)),
      _leaderboardManager(std::move(leaderboardManager)),
      _scheduler(std::move(scheduler)) {
    if (!_contents) core::ThrowArgumentNullException("contents");
    if (!_api) core::ThrowArgumentNullException("api");
    if (!_localization) core::ThrowArgumentNullException("localization");
    if (!_leaderboardManager) core::ThrowArgumentNullException("leaderboardManager");
    if (!_scheduler) core::ThrowArgumentNullException("scheduler");
}

// Besides the caption and the click, this starts watching the time left, which goes on whether or
// not the tournament is unlocked.
void ValtorLeaderboardButtonGameHudController::Initialize() {
    View->TournamentButtonText->SetText(_localization->Find("Ui.GameplayHud.Coming"));
    _disposable += ListenClick(View->Tournament, "ValtorLeaderboardButtonGameHudController", [this] { OnClick(); });
    // The getter holds a raw pointer to the manager, which stays valid because _leaderboardManager
    // shares its ownership. The text is written when the value differs from the last one seen.
    _disposable += _scheduler->EveryValueChanged(
        [manager = _leaderboardManager.get()] { return manager->TimeLeft().Value(); },
        [this](const std::string& timeLeft) { View->TournamentSignature->SetText(timeLeft); });
}

void ValtorLeaderboardButtonGameHudController::Dispose() { _disposable.Dispose(); }

void ValtorLeaderboardButtonGameHudController::ContentUnlock(const SignalContentUnlocked& signal) {
    const GameContentType key = signal.GameContent.Key;
    if (key == GameContentType::TournamentIntro) SetVisible(View->Tournament, true);
    // Passes once, for the first Tournament unlock; the intro key has done its work above and
    // returns here.
    if (key != GameContentType::Tournament || _isUnlocked) return;
    _isUnlocked = true;
    _disposable += SubscribeTotal<SignalHardCurrencyLeaderboardList>(
        *SignalBus, "ValtorLeaderboardButtonGameHudController", [this](const SignalHardCurrencyLeaderboardList& list) {
            View->TournamentRank->SetText(RankText(list.Reply.MyPlace));
        });
    View->TournamentButtonText->SetText(_localization->Find("Ui.GameplayHud.ButtonTournament"));
    // The time text has been kept up to date since Initialize, but its node is switched on here.
    // Without a widget this step is skipped and the request below is still sent.
    if (ui::Text* signature = View->TournamentSignature->Widget()) signature->GetNode().SetActive(true);
    _api->GetHardCurrencyLeaderboard();
}

// Before the unlock the click names the level for Tournament, the full content, not for
// TournamentIntro, which merely shows the button.
void ValtorLeaderboardButtonGameHudController::OnClick() {
    if (_isUnlocked) {
        OpenWindow("ValtorLeaderboardWindow", "tournament");
    } else {
        NotifyUnlockLevel(*_contents, GameContentType::Tournament);
    }
}

}  // namespace tindrel
