#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/currency/Currency.h"
#include "foundation/items/BoughtItemVo.h"
#include "foundation/items/Box.h"
#include "foundation/items/Hangar.h"
#include "foundation/items/Unit.h"
#include "foundation/items/WorkingUnit.h"
#include "foundation/profile/CardState.h"
#include "foundation/profile/LootboxState.h"
#include "platform/rx/ReactiveCollection.h"

namespace tindrel {

// The live record of the player's game: one instance for the whole run, reset
// and refilled at each entry into the game and changed in place by the economy.
// Units, boxes, hangars, working units and bought items are shared objects; the
// lists hold pointers to them.
class PlayerProfile {
public:
    PlayerProfile() = default;
    PlayerProfile(const PlayerProfile&) = delete;
    PlayerProfile& operator=(const PlayerProfile&) = delete;

    std::vector<std::shared_ptr<Unit>> Units;
    std::vector<std::shared_ptr<Box>> Boxes;
    rx::ReactiveCollection<std::shared_ptr<Box>> BoxesQueue;
    rx::ReactiveCollection<std::shared_ptr<WorkingUnit>> WorkingUnits;
    std::vector<Currency> Currencies;
    rx::ReactiveCollection<std::shared_ptr<BoughtItemVo>> BoughtItems;
    // The index is the slot number.
    std::vector<std::shared_ptr<Hangar>> Hangars;
    std::vector<Serialization::Models::CardState> Coaches;
    std::vector<Serialization::Models::LootboxState> Lootboxes;
    int64_t Experience = 0;
    int32_t Level = 0;
    int32_t MaxUnitLevel = 0;
    int32_t BoughtPlaces = 0;
    mpz_class TotalEarningSoftCurrency;
    std::string Nick;
    std::string Email;
    bool IsMailConfirmed = false;
    bool IsMembershipSubscriptionPurchaseAvailable = false;
    int64_t ChangeNickNamePrice = 0;
    int32_t ReferralCode = 0;
    std::string ReferralLink;

    // Empties every collection in place (holders of references see it; the
    // observable ones report a reset) and sets the counters back to a new game.
    // The account fields (nick, e-mail, confirmation, subscription, nick price)
    // are kept.
    void ResetPlayerProfile();

    // New units (same Id, model and boosted flag; parameters rebuilt from the
    // model), new working units on those new units with the same progress, and
    // copies of the currencies. Nothing else is copied.
    std::unique_ptr<PlayerProfile> Clone() const;
};

}  // namespace tindrel
