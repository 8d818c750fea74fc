/*
 * Replaces the services that saving and rebuilding a player profile call. Some fakes return what a
 * test put in their public fields, some note what they were asked to do, and some do a minimal
 * job, such as making a unit from its saved state. SerializationRig shares its clock, bonus skills
 * and entity groups with the serializer by pointer, so a test can still change them after
 * construction. Operations outside this use throw through NotUsedByTheseTests with the names of
 * the fake and the method.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/interfaces/IBoxManager.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/IGameEventCollectors.h"
#include "foundation/interfaces/IItemFactories.h"
#include "foundation/interfaces/IOfferRewardService.h"
#include "foundation/interfaces/IProfileManager.h"
#include "foundation/items/ItemVo.h"
#include "foundation/persistence/ISkillRecoveryCommands.h"
#include "foundation/serialization/migrations/IAuraBonusSkills.h"
#include "foundation/serialization/player/IPlayerEntityGroups.h"
#include "foundation/serialization/player/PlayerProfileSerialization.h"
#include "tests/support/foundation/ManualTimeProvider.h"

// Small fakes of the services around the save document, for foundation tests.
namespace tindrel::testing {

// What a fake throws from an operation the save tests never reach, so a new
// caller finds out at once instead of getting a made-up answer.
[[noreturn]] inline void NotUsedByTheseTests(const std::string& operation) {
    // Because the function is marked noreturn, overrides with a return type, such as
    // GetMaxHangarUnitLevel, need no return statement after calling it. A handler for
    // std::runtime_error does not catch this std::logic_error, so it stays distinct from the
    // failure that FixedAuraBonusSkills throws on request.
    throw std::logic_error(operation + " is not used by these tests");
}

// The default skills differ in both numbers, 21 and 2 against 22 and 3, so a mix-up of income and
// speed shows in a comparison.
class FixedAuraBonusSkills final : public IAuraBonusSkills {
public:
    BonusSkill Income{21, 2};
    BonusSkill Speed{22, 3};
    // When true, IncomeBoostSkill throws instead of returning Income; SpeedBoostSkill is not
    // affected.
    bool IncomeMissing = false;

    BonusSkill IncomeBoostSkill() override {
        if (IncomeMissing) throw std::runtime_error("[GameplayBonusesDatabase] no IncomeBoost reward");
        return Income;
    }
    BonusSkill SpeedBoostSkill() override { return Speed; }
};

// Each getter returns a copy of its list, so a result already handed out does not follow later
// edits, while the next call does. The lists start empty, which stands for a player without such
// entities.
class ScriptedEntityGroups final : public IPlayerEntityGroups {
public:
    std::vector<SkillEntityView> Skills;
    std::vector<CardEntityView> Active;
    std::vector<CardEntityView> Cooldown;
    std::vector<CardEntityView> SelectedFree;
    std::vector<LootboxEntityView> Lootboxes;

    std::vector<SkillEntityView> ActiveSkills() override { return Skills; }
    std::vector<CardEntityView> ActiveCoaches() override { return Active; }
    std::vector<CardEntityView> CoachesOnCooldown() override { return Cooldown; }
    std::vector<CardEntityView> SelectedFreeCoaches() override { return SelectedFree; }
    std::vector<LootboxEntityView> LootboxesInStock() override { return Lootboxes; }
};

// The player serializer with a manual clock, fixed bonus skills and scripted entities.
struct SerializationRig {
    // 1000 * 1000 milliseconds, so the clock's seconds property starts at 1000.
    std::shared_ptr<ManualTimeProvider> Clock = std::make_shared<ManualTimeProvider>(1000 * 1000);
    std::shared_ptr<FixedAuraBonusSkills> Bonuses = std::make_shared<FixedAuraBonusSkills>();
    std::shared_ptr<ScriptedEntityGroups> Groups = std::make_shared<ScriptedEntityGroups>();
    // Must stay the last member: members are initialised in declaration order, and this one copies
    // the pointers in Groups, Clock and Bonuses.
    std::shared_ptr<PlayerProfileSerialization> Serialization = std::make_shared<PlayerProfileSerialization>(
        std::make_shared<PlayerProfileWriter>(Groups), Clock, Bonuses);
};

// Uses one number for both fields: MakeItemModel(3) gives id 3 and level 3, so a test can tell a
// unit's level from its model id.
inline std::shared_ptr<const ItemVo> MakeItemModel(int32_t id) {
    auto model = std::make_shared<ItemVo>();
    model->Id = id;
    model->Level = id;
    return model;
}

// The profile rebuild makes units only from saved states.
class ModelUnitFactory final : public IUnitFactory {
public:
    std::shared_ptr<Unit> Create(const Serialization::Models::UnitState& state) override {
        // The model is built from the saved id alone and the unit starts with an empty Uid;
        // Deserialize then receives the whole state, so it has to run before the unit is handed
        // out.
        auto unit = std::make_shared<Unit>(Uid::Empty, MakeItemModel(state.Id), false);
        unit->Deserialize(state);
        return unit;
    }
    std::shared_ptr<Unit> Create(int32_t) override { NotUsedByTheseTests("[ModelUnitFactory] Create from a model id"); }
    std::shared_ptr<Unit> Create(const std::shared_ptr<const ItemVo>&) override {
        NotUsedByTheseTests("[ModelUnitFactory] Create from a model");
    }
};

// The profile rebuild makes boxes only from saved states; queued boxes come from ProfileBoxManager.
class StateBoxFactory final : public IBoxFactory {
public:
    std::shared_ptr<Box> Create(const Serialization::Models::BoxState& state) override {
        // Passes the saved Uid on instead of drawing a new one, so a rebuilt box can be matched
        // with its saved state.
        return std::make_shared<Box>(state.Uid, state.Id, state.TypeBox);
    }
    std::shared_ptr<Box> Create(int32_t, BoxType) override {
        NotUsedByTheseTests("[StateBoxFactory] Create from a unit model id");
    }
};

class NullUsableFactory final : public IUsableFactory {
public:
    // Holds shared pointers, so the items noted here stay alive as long as the factory does, even
    // after the profile drops them.
    std::vector<std::shared_ptr<GameItem>> Made;
    std::shared_ptr<IUsable> Create(const std::shared_ptr<GameItem>& item) override {
        Made.push_back(item);
        // Callers get no usable at all; a test checks Made to see which items asked for one.
        return nullptr;
    }
};

// Adds units to the profile's list; the rebuild needs nothing more.
class ProfileListManager final : public IProfileManager {
public:
    explicit ProfileListManager(std::shared_ptr<PlayerProfile> profile) : _profile(std::move(profile)) {}
    // Forwards to the overload below with the profile given at construction, which therefore must
    // not be null. The overload itself works on the profile it is passed and ignores the stored
    // one.
    void AddItem(std::shared_ptr<Unit> unit) override { AddItem(*_profile, std::move(unit)); }
    void AddItem(PlayerProfile& profile, std::shared_ptr<Unit> unit) override { profile.Units.push_back(std::move(unit)); }

    void RemoveItem(PlayerProfile&, const std::shared_ptr<Unit>&) override {
        NotUsedByTheseTests("[ProfileListManager] RemoveItem");
    }
    void BuyItem(PlayerProfile&, std::shared_ptr<Unit>) override { NotUsedByTheseTests("[ProfileListManager] BuyItem"); }
    void CountBuyedItem(PlayerProfile&, int32_t) override { NotUsedByTheseTests("[ProfileListManager] CountBuyedItem"); }
    int32_t GetMaxHangarUnitLevel(const PlayerProfile&) override {
        NotUsedByTheseTests("[ProfileListManager] GetMaxHangarUnitLevel");
    }
    void ClearUnits(PlayerProfile&) override { NotUsedByTheseTests("[ProfileListManager] ClearUnits"); }
    void ClearBoxes(PlayerProfile&) override { NotUsedByTheseTests("[ProfileListManager] ClearBoxes"); }
    void ClearBuyedItems(PlayerProfile&) override { NotUsedByTheseTests("[ProfileListManager] ClearBuyedItems"); }

private:
    std::shared_ptr<PlayerProfile> _profile;
};

// Queued boxes get new identities from 1000 on; a box queued by type alone carries unit model 1.
class ProfileBoxManager final : public IBoxManager {
public:
    std::shared_ptr<Box> AddBoxQueue(PlayerProfile& profile, BoxType type) override {
        return AddBoxQueue(profile, 1, type);
    }
    std::shared_ptr<Box> AddBoxQueue(PlayerProfile& profile, int32_t unitModelId, BoxType type) override {
        // The counter belongs to the manager and not to a profile: the first box gets 1000 and the
        // second 1001, even if they go to different profiles. A new manager starts at 1000 again.
        auto box = std::make_shared<Box>(Uid(_nextUid++), unitModelId, type);
        profile.BoxesQueue.Add(box);
        return box;
    }
    // Appends to the profile's placed boxes, keeps the box's own identity and leaves both the
    // queue and the counter alone.
    void AddBox(PlayerProfile& profile, std::shared_ptr<Box> box) override { profile.Boxes.push_back(std::move(box)); }

private:
    int32_t _nextUid = 1000;
};

// Credits are only noted and nothing is granted. Offers and bonuses go to separate lists, so each
// list keeps its own order but the order between the two kinds is lost.
class RecordingOfferRewards final : public IOfferRewardService {
public:
    std::vector<std::pair<int32_t, int32_t>> Credited;
    std::vector<std::string> CreditedOffers;
    void CreditOfferRewards(const std::string& key) override { CreditedOffers.push_back(key); }
    void CreditBonus(int32_t skillId, int32_t skillLevel) override { Credited.emplace_back(skillId, skillLevel); }
    int64_t GetOfferIterRewardAmount(const OfferItemVo&) override { return 0; }
};

class RecordingSkillRecovery final : public ISkillRecoveryCommands {
public:
    // Stores copies in call order, repeats included, so later changes to the caller's state do not
    // alter an entry.
    std::vector<Serialization::Models::SkillState> Posted;
    void RecoverySkill(const Serialization::Models::SkillState& state) override { Posted.push_back(state); }
};

// Saving only reads the balances.
class FixedCurrencies final : public ICurrenciesService {
public:
    // The test fills this; GetCurrencies returns a copy, so the caller cannot change the balances
    // through it.
    std::vector<Currency> Current;
    std::vector<Currency> GetCurrencies() override { return Current; }

    ItemEntity& GetCurrency(ECurrencyType) override { NotUsedByTheseTests("[FixedCurrencies] GetCurrency"); }
    void SetCurrency(ECurrencyType, const mpz_class&) override { NotUsedByTheseTests("[FixedCurrencies] SetCurrency"); }
    void Addition(const Currency&) override { NotUsedByTheseTests("[FixedCurrencies] Addition"); }
    void Substraction(const Currency&) override { NotUsedByTheseTests("[FixedCurrencies] Substraction"); }
    bool IsCanBuy(const Currency&) override { NotUsedByTheseTests("[FixedCurrencies] IsCanBuy"); }
};

// Counts the two calls separately, so a test can tell a save without a write from a save with one;
// their relative order is not kept.
class CountingCollectors final : public IGameEventCollectors {
public:
    int Saves = 0;
    int Writes = 0;
    void SaveCollectors() override { ++Saves; }
    void WriteCollectors() override { ++Writes; }
};

}  // namespace tindrel::testing
