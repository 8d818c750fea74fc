#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "foundation/items/ItemVo.h"
#include "foundation/serialization/migrations/IAuraBonusSkills.h"
#include "foundation/serialization/player/IPlayerEntityGroups.h"
#include "foundation/serialization/player/PlayerProfileSerialization.h"
#include "foundation/services/IBoxManager.h"
#include "foundation/services/ICurrenciesService.h"
#include "foundation/services/IGameEventCollectors.h"
#include "foundation/services/IItemFactories.h"
#include "foundation/services/IOfferRewardService.h"
#include "foundation/services/IProfileManager.h"
#include "foundation/services/ISkillRecoveryCommands.h"
#include "tests/support/foundation/ManualTimeProvider.h"

// Small fakes of the services around the save document, for foundation tests.
namespace tindrel::test {

class FixedAuraBonusSkills final : public IAuraBonusSkills {
public:
    BonusSkill Income{21, 2};
    BonusSkill Speed{22, 3};
    bool IncomeMissing = false;

    BonusSkill IncomeBoostSkill() override {
        if (IncomeMissing) throw std::runtime_error("[GameplayBonusesDatabase] no IncomeBoost reward");
        return Income;
    }
    BonusSkill SpeedBoostSkill() override { return Speed; }
};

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
    std::shared_ptr<ManualTimeProvider> Clock = std::make_shared<ManualTimeProvider>(1000 * 1000);
    std::shared_ptr<FixedAuraBonusSkills> Bonuses = std::make_shared<FixedAuraBonusSkills>();
    std::shared_ptr<ScriptedEntityGroups> Groups = std::make_shared<ScriptedEntityGroups>();
    std::shared_ptr<PlayerProfileSerialization> Serialization = std::make_shared<PlayerProfileSerialization>(
        std::make_shared<PlayerProfileWriter>(Groups), Clock, Bonuses);
};

inline std::shared_ptr<const ItemVo> MakeItemModel(int32_t id) {
    auto model = std::make_shared<ItemVo>();
    model->Id = id;
    model->Level = id;
    return model;
}

class ModelUnitFactory final : public IUnitFactory {
public:
    std::shared_ptr<Unit> Create(const Serialization::Models::UnitState& state) override {
        auto unit = std::make_shared<Unit>(Uid::Empty, MakeItemModel(state.Id), false);
        unit->Deserialize(state);
        return unit;
    }
};

class StateBoxFactory final : public IBoxFactory {
public:
    std::shared_ptr<Box> Create(const Serialization::Models::BoxState& state) override {
        return std::make_shared<Box>(state.Uid, state.Id, state.TypeBox);
    }
};

class NullUsableFactory final : public IUsableFactory {
public:
    std::vector<std::shared_ptr<GameItem>> Made;
    std::shared_ptr<IUsable> Create(const std::shared_ptr<GameItem>& item) override {
        Made.push_back(item);
        return nullptr;
    }
};

class ProfileListManager final : public IProfileManager {
public:
    explicit ProfileListManager(std::shared_ptr<PlayerProfile> profile) : _profile(std::move(profile)) {}
    void AddItem(std::shared_ptr<Unit> unit) override { _profile->Units.push_back(std::move(unit)); }

private:
    std::shared_ptr<PlayerProfile> _profile;
};

// Queued boxes get new identities from 1000 on, with a unit model of 1.
class ProfileBoxManager final : public IBoxManager {
public:
    explicit ProfileBoxManager(std::shared_ptr<PlayerProfile> profile) : _profile(std::move(profile)) {}
    void AddBox(std::shared_ptr<Box> box) override { _profile->Boxes.push_back(std::move(box)); }
    void AddBoxQueue(PlayerProfile& profile, BoxType type) override {
        profile.BoxesQueue.Add(std::make_shared<Box>(Uid(_nextUid++), 1, type));
    }

private:
    std::shared_ptr<PlayerProfile> _profile;
    int32_t _nextUid = 1000;
};

class RecordingOfferRewards final : public IOfferRewardService {
public:
    std::vector<std::pair<int32_t, int32_t>> Credited;
    void CreditBonus(int32_t skillId, int32_t skillLevel) override { Credited.emplace_back(skillId, skillLevel); }
};

class RecordingSkillRecovery final : public ISkillRecoveryCommands {
public:
    std::vector<Serialization::Models::SkillState> Posted;
    void RecoverySkill(const Serialization::Models::SkillState& state) override { Posted.push_back(state); }
};

class FixedCurrencies final : public ICurrenciesService {
public:
    std::vector<Currency> Current;
    std::vector<Currency> GetCurrencies() override { return Current; }
};

class CountingCollectors final : public IGameEventCollectors {
public:
    int Saves = 0;
    void SaveCollectors() override { ++Saves; }
};

}  // namespace tindrel::test
