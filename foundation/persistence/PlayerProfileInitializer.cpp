/*
 * Fills the live profile in two passes, first from the held save document and then from the
 * backend's profile data, skipping whichever is absent. It then announces the profile with
 * SignalProfileDeserialized and clears the remote data. From there on it only follows the referral
 * signal, until it is disposed.
 */
#include "foundation/persistence/PlayerProfileInitializer.h"

#include <algorithm>
#include <utility>

#include "foundation/interfaces/BackendSignals.h"
#include "foundation/numbers/BigIntegerText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {
constexpr std::string_view kTag = "PlayerProfileInitializer";

template <class TItem>
std::shared_ptr<TItem> FindByUid(const std::vector<std::shared_ptr<TItem>>& items, Uid uid) {
    // Null entries are skipped, and the answer is null when no item has the id, so callers must
    // check it.
    auto found = std::find_if(items.begin(), items.end(), [uid](const auto& item) { return item && item->Id == uid; });
    return found == items.end() ? nullptr : *found;
}
}  // namespace

PlayerProfileInitializer::PlayerProfileInitializer(
    std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<RemoteProfile> remoteProfile,
    std::shared_ptr<ISkillRecoveryCommands> commands, std::shared_ptr<IHolder<PlayerMigratable>> holder,
    std::shared_ptr<IProfileManager> profileManager, std::shared_ptr<IBoxManager> boxManager,
    std::shared_ptr<IOfferRewardService> offerRewardService, std::shared_ptr<IUnitFactory> unitFactory,
    std::shared_ptr<IBoxFactory> boxFactory, std::shared_ptr<IUsableFactory> usableFactory,
    std::shared_ptr<PlayerProfile> profile, std::shared_ptr<UnplacedSkills> unplacedSkills)
    : _signalBus(std::move(signalBus)),
      _remoteProfile(std::move(remoteProfile)),
      _commands(std::move(commands)),
      _holder(std::move(holder)),
      _profileManager(std::move(profileManager)),
      _boxManager(std::move(boxManager)),
      _offerRewardService(std::move(offerRewardService)),
      _unitFactory(std::move(unitFactory)),
      _boxFactory(std::move(boxFactory)),
      _usableFactory(std::move(usableFactory)),
      _profile(std::move(profile)),
      _unplacedSkills(std::move(unplacedSkills)) {}

// Expects a fresh profile: hangars are appended without clearing the list first. With no document
// held, the saved part of the profile keeps the values it already had.
void PlayerProfileInitializer::Initialize() {
    // The document loaded now names every saved skill again.
    _unplacedSkills->States.clear();
    if (auto document = _holder->GetObject()) Deserialize(*document);

    if (const auto& data = _remoteProfile->Data()) {
        // Runs after Deserialize, so bonuses are credited once the saved state has been read.
        for (const GameBonusVo& bonus : data->ActiveBonuses) {
            _offerRewardService->CreditBonus(bonus.skillId, bonus.skillLevel);
        }
        _profile->Email = data->Email;
        _profile->IsMailConfirmed = data->IsMailConfirmed;
        _profile->Nick = data->Nick;
        _profile->IsMembershipSubscriptionPurchaseAvailable = data->IsMembershipSubscriptionPurchaseAvailable;
        _profile->ReferralCode = data->ReferralCode;
        _profile->ReferralLink = data->ReferralLink;
        _profile->ChangeNickNamePrice = data->ChangeNickNamePrice;
    }

    // Comes after both passes, so listeners find the saved and the backend's values in place. It
    // is fired even when there was neither a document nor remote data.
    _signalBus->Fire(SignalProfileDeserialized{});
    // The values have been copied by now. Clearing after the signal also lets a listener that runs
    // within Fire still read the remote data.
    _remoteProfile->Clear();

    // Keeps the code and link current when they arrive after the start. The callback uses this
    // object, so the subscription is kept for Dispose to end.
    _referralSubscription = _signalBus->Subscribe<SignalGetReferralCode>([this](const SignalGetReferralCode& signal) {
        _profile->ReferralCode = signal.Code;
        _profile->ReferralLink = signal.Link;
    });
}

void PlayerProfileInitializer::Dispose() { _referralSubscription.Dispose(); }

// Units and boxes are made first: the hangars and the track find them by Uid.
void PlayerProfileInitializer::Deserialize(const PlayerMigratable& document) {
    _profile->BoughtPlaces = document.BuyedPlaces;
    _profile->Experience = document.Experience;
    _profile->Level = document.Level;
    _profile->MaxUnitLevel = document.MaxUnitLevel;
    mpz_class earnings;
    // The total is saved as text and parsed into a local first, so a bad text leaves the profile's
    // own total alone. The exception ends the rebuild before any unit, box or hangar is made,
    // though the four plain values above are already set.
    if (!TryParseBigInteger(document.TotalEarningSoftCurrency, earnings)) {
        throw core::FormatException("[PlayerProfileInitializer] TotalEarningSoftCurrency is not a whole number");
    }
    _profile->TotalEarningSoftCurrency = std::move(earnings);

    for (const auto& state : document.Units) _profileManager->AddItem(_unitFactory->Create(state));
    for (const auto& state : document.Boxs) _boxManager->AddBox(*_profile, _boxFactory->Create(state));
    // A queued box is kept as saved: a bought box holds the unit that was paid for.
    for (const auto& state : document.BoxsQueue) _profile->BoxesQueue.Add(_boxFactory->Create(state));

    // Each entry adds exactly one hangar, in saved order, so slots keep their positions. For
    // example, an empty Uid, a known unit and an unknown id give three hangars: empty, holding the
    // unit, and empty.
    for (const auto& state : document.Hangars) {
        if (state.Uid == Uid::Empty) {
            _profile->Hangars.push_back(std::make_shared<Hangar>());
            continue;
        }
        // Units are searched before boxes, so a unit wins if both had the same Uid.
        std::shared_ptr<GameItem> item = FindByUid(_profile->Units, state.Uid);
        if (!item) item = FindByUid(_profile->Boxes, state.Uid);
        if (!item) {
            // Keeps the board's size; the slot's item is lost rather than the whole save.
            core::Log::Warning(kTag, "A hangar names " + state.Uid.ToString() + ", which is no unit or box; it stays empty");
            _profile->Hangars.push_back(std::make_shared<Hangar>());
            continue;
        }
        _profile->Hangars.push_back(std::make_shared<Hangar>(item, _usableFactory->Create(item)));
    }

    for (const auto& state : document.WorkingUnits) {
        // Only units can be on the track, so boxes are not searched. Unlike a hangar, an unmatched
        // entry leaves no gap, and the list can end up shorter than the saved one.
        auto unit = FindByUid(_profile->Units, state.Uid);
        if (!unit) {
            core::Log::Warning(kTag, "A track entry names " + state.Uid.ToString() + ", which is no unit; it is dropped");
            continue;
        }
        _profile->WorkingUnits.Add(std::make_shared<WorkingUnit>(unit, state.Progress));
    }

    // Skills are not written to the profile here; each saved state is passed on as a command.
    for (const auto& state : document.Skills) _commands->RecoverySkill(state);

    for (const auto& state : document.BuyedItems) {
        auto item = std::make_shared<BoughtItemVo>();
        item->Deserialize(state);
        _profile->BoughtItems.Add(std::move(item));
    }
}

}  // namespace tindrel
