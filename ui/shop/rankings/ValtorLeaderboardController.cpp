/*
 * Runs the tournament screen from three inputs: board replies from the signal bus, the countdown
 * text from the manager, and button clicks. A reply passes through SpawnLeaderPlaces, which
 * records the player's place, refills the reward table, updates the pinned row and then refills
 * the ranking. Membership marks are looked up separately from the rest of a row, so a failed
 * lookup costs the mark and not the place.
 */
#include "ui/shop/rankings/ValtorLeaderboardController.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "backend/leaderboards/ValtorLeaderboardManager.h"
#include "backend/membership/StatusManager.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/content/settings/ILeaderboardSettingDatabase.h"
#include "foundation/content/skills/StatusesDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalHardCurrencyLeaderboardList.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "ui/framework/collections/RefillRows.h"
#include "webapi/records/HardCurrencyLeaderboardReply.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "ValtorLeaderboardController";
}

ValtorLeaderboardController::ValtorLeaderboardController(
    std::shared_ptr<ValtorLeaderboardView> view, std::shared_ptr<di::SignalBus> signalBus,
    std::shared_ptr<ValtorLeaderboardManager> manager, std::shared_ptr<ILocalizationProvider> localization,
    std::shared_ptr<IValtorApiManager> api, std::shared_ptr<ILeaderboardSettingDatabase> settings,
    std::shared_ptr<IIconsDatabase> icons, std::shared_ptr<StatusesDatabase> statuses,
    std::shared_ptr<StatusManager> statusManager, std::shared_ptr<IFactory<ValtorLeaderboardItemView>> factory,
    std::shared_ptr<PlayerProfile> profile)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _manager(std::move(manager)),
      _localization(std::move(localization)),
      _api(std::move(api)),
      _settings(std::move(settings)),
      _icons(std::move(icons)),
      _statuses(std::move(statuses)),
      _statusManager(std::move(statusManager)),
      _factory(std::move(factory)),
      _profile(std::move(profile)) {}

void ValtorLeaderboardController::Initialize() {
    // The pinned row comes first because a reply handled by the subscription below dereferences
    // it.
    CreateMyPlace();
    SetRefreshTimeText();
    _disposable += SubscribeTotal<SignalHardCurrencyLeaderboardList>(
        *_signalBus, Tag, [this](const SignalHardCurrencyLeaderboardList& signal) { SpawnLeaderPlaces(signal.Reply); });
    // The property tells each change of the countdown, whether or not the window is on screen.
    _disposable += _manager->TimeLeft().Subscribe([this](const std::string& text) { View->TimeLeft->SetText(text); });
    _disposable += SubscribeClick(View->Close, [this] { _signalBus->Fire(SignalWindowBack()); });
    _disposable += SubscribeClick(View->LastTournamentButton, [this] { OnLastTournamentClick(); });
}

// Ends the subscriptions, whose callbacks capture this and write to the view.
void ValtorLeaderboardController::Dispose() { _disposable.Dispose(); }

void ValtorLeaderboardController::CreateMyPlace() {
    _myLeaderboardItem = _factory->Create();
    _myLeaderboardItem->Root().SetParent(&View->MyLeaderboardPlace, false);
    _myLeaderboardItem->Show();
    // Starts the row in the same state as a reply without a place, so nothing is claimed before
    // the first reply.
    ResetMyPlace();
}

void ValtorLeaderboardController::SetRefreshTimeText() {
    // Integer division drops the remainder: an interval of 300 shows 5 and one of 90 shows 1.
    const int32_t minutes = _settings->LeaderboardSetting().ValtorLeaderboardUpdateInterval / 60;
    View->RefreshTimeText->SetText(core::Format(_localization->Find("UI.Tournament.RefreshEvery"), {minutes}));
}

void ValtorLeaderboardController::SpawnLeaderPlaces(const HardCurrencyLeaderboardReply& reply) {
    // Stored before anything is drawn, because the pinned row and the ranking rows all receive
    // _myPlace.
    _myPlace = reply.MyPlace ? reply.MyPlace->Place : -1;
    SetRewardsValue(reply);
    if (reply.MyPlace) {
        SetMyPlace(*reply.MyPlace);
    } else {
        // A missing MyPlace clears the pinned row, so a place from an earlier reply does not stay
        // on screen.
        ResetMyPlace();
    }
    RefillRows(View->ValtorLeaderboardCollection, reply.Top,
               [this](ValtorLeaderboardItemView& row, const LeaderboardPlace& place, std::size_t) {
                   SetItemViewData(row, place);
               });
}

// One reward row is made for each percentage, and its position in that list is its place counted
// from zero. The whole reply is passed along because the pool sum and the membership days are the
// same for every row.
void ValtorLeaderboardController::SetRewardsValue(const HardCurrencyLeaderboardReply& reply) {
    RefillRows(View->ValtorLeaderboardRewardInfoCollection, reply.HardCurrencyRewardsPercentage,
               [&](ValtorLeaderboardRewardInfoView& row, float percent, std::size_t i) {
                   SetRewardView(row, percent, i, reply);
               });
}

int64_t ValtorLeaderboardController::RewardOfPool(float percent, int64_t overallSpentSum) {
    // With 12.5 percent of a pool of 1000 this is 0.125 * 1000 = 125.
    const float reward = percent / 100.0f * static_cast<float>(overallSpentSum);
    // A share beyond what a 64-bit amount holds (or not a number) is clamped, never cast blindly.
    if (std::isnan(reward)) return 0;
    // Casting a float outside the 64-bit range is undefined behaviour. This limit lies just under
    // 2^63, about 9.22e18, so whatever passes both comparisons fits.
    constexpr float Limit = 9.2e18f;
    if (reward >= Limit) return std::numeric_limits<int64_t>::max();
    if (reward <= -Limit) return std::numeric_limits<int64_t>::min();
    // The cast cuts the fraction off toward zero, so 12.5 percent of 100 pays 12.
    return static_cast<int64_t>(reward);
}

void ValtorLeaderboardController::SetRewardView(ValtorLeaderboardRewardInfoView& row, float percent, std::size_t index,
                                                const HardCurrencyLeaderboardReply& reply) {
    row.ValtorRewardAmount->SetText(SIUtils::GetValueWithSuffix(RewardOfPool(percent, reply.OverallSpentSum)) +
                                    " <size=23>VALTOR</size>");
    row.ValtorRewardPercent->SetText(core::Format("({0}{1})", {percent, _localization->Find("UI.Tournament.Earning")}));
    // The index counts from zero: index 9 is the tenth place and still gold, index 10 is the
    // eleventh and silver. The icon and the number of days both follow this one choice.
    const bool gold = index < GoldPlaces;
    row.StatusRewardIcon.Sprite = _icons->Get(gold ? "StatusGold" : "StatusSilver").Name;
    const int32_t days = gold ? reply.GoldMembershipDaysRewardAmount : reply.SilverMembershipDaysRewardAmount;
    row.StatusRewardAmount->SetText(core::Format("{0}{1}", {days, _localization->Find("UI.Tournament.Day")}));
    // Indexes 0 to 2 show a medal picture and the rest a number, so index 3 reads "4".
    const bool medal = index < 3;
    // Both elements are switched on every call, one on and the other off, so a row filled again
    // for another place does not keep the wrong one.
    row.PlaceIcon.GetNode().SetActive(medal);
    if (ui::Text* text = row.PlaceText->Widget()) text->GetNode().SetActive(!medal);
    if (medal) {
        // MedalSprite is given the place counted from one, hence the added 1.
        row.PlaceIcon.Sprite = ranking::MedalSprite(*_icons, static_cast<int32_t>(index + 1));
    } else {
        row.PlaceText->SetText(std::to_string(index + 1));
    }
}

// Without a place the row wears no status mark either, whatever an earlier reply showed.
void ValtorLeaderboardController::ResetMyPlace() {
    _myLeaderboardItem->ResetMyPlace();
    _myLeaderboardItem->SetActiveMembershipIcon(false);
}

// Fills the pinned row from the player's own record. The mark comes from StatusManager's current
// status, whereas the ranking rows look theirs up by the MembershipId in the reply.
void ValtorLeaderboardController::SetMyPlace(const LeaderboardPlace& place) {
    if (place.Place == -1) {
        ResetMyPlace();
        return;
    }
    // Only the mark is inside the try block. When the status or its icon cannot be found the error
    // is logged and the mark hidden, and the place is still written below.
    try {
        _myLeaderboardItem->SetMembershipIcon(_icons->Get(_statusManager->CurrentStatus().Icon).Name);
        _myLeaderboardItem->SetActiveMembershipIcon(true);
    } catch (const std::exception& error) {
        core::Log::Error(Tag, std::string("The player's place is shown without a status: ") + error.what());
        _myLeaderboardItem->SetActiveMembershipIcon(false);
    }
    _myLeaderboardItem->SetItemView(place, _myPlace, *_icons, ranking::SpaceGrouped(), _profile->Nick);
}

// A status the tables do not know is the backend's fault, not the player's:
// the row is shown without its mark.
void ValtorLeaderboardController::SetItemViewData(ValtorLeaderboardItemView& row, const LeaderboardPlace& place) {
    row.SetItemView(place, _myPlace, *_icons, ranking::SpaceGrouped(), _profile->Nick);
    // An id of zero or less means no membership, so no lookup is tried and nothing is logged.
    bool marked = place.MembershipId > 0;
    if (marked) {
        try {
            // An exception here is caught for this row alone, so one unknown status does not stop
            // the other rows from being filled.
            row.SetMembershipIcon(_icons->Get(_statuses->GetStatus(place.MembershipId).Icon).Name);
        } catch (const std::exception& error) {
            core::Log::Error(Tag, "Place " + std::to_string(place.Place) + " is shown without a status: " + error.what());
            marked = false;
        }
    }
    // Set in both cases, so a row that wore a mark before loses it when the new entry has none.
    row.SetActiveMembershipIcon(marked);
}

void ValtorLeaderboardController::OnLastTournamentClick() {
    // Nothing from this call is used here: the results reach LastTournamentController through
    // SignalLastTournamentStats, and the window is opened without waiting for them.
    _api->GetPreviousTournamentStats();
    _signalBus->Fire(SignalWindowOpen(std::string("LastTournamentWindow")));
}

}  // namespace tindrel
