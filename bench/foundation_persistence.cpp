// Writing and reading a late-game save: a full board, every card and many
// running skills. Reports the document size beside the time, and the ratio to
// an anchor measured in the same run: a plain parse and dump of the same text
// by the tree library (its sorted tree, no records).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "bench/support/Paired.h"

#include "foundation/serialization/player/PlayerProfileSerialization.h"
#include "platform/json/JsonRecord.h"
#include "platform/rx/ReactiveProperty.h"

namespace {

using namespace tindrel;

class BenchClock final : public ITimeProvider {
public:
    const rx::IReadOnlyReactiveProperty<int64_t>& NetworkTimeMM() const override { return _ms; }
    const rx::IReadOnlyReactiveProperty<int64_t>& NetworkTimeS() const override { return _s; }
    float DeltaTime() const override { return 0.0f; }

private:
    rx::ReactiveProperty<int64_t> _ms{1'700'000'000'000};
    rx::ReactiveProperty<int64_t> _s{1'700'000'000};
};

class NoBonuses final : public IAuraBonusSkills {
public:
    BonusSkill IncomeBoostSkill() override { return {1, 1}; }
    BonusSkill SpeedBoostSkill() override { return {2, 1}; }
};

class LateGameGroups final : public IPlayerEntityGroups {
public:
    std::vector<SkillEntityView> ActiveSkills() override {
        std::vector<SkillEntityView> skills;
        for (int32_t i = 0; i < 60; ++i) skills.push_back({i, 1 + i % 5, 1'700'000'000 + i * 60, 3600 - i});
        return skills;
    }
    std::vector<CardEntityView> ActiveCoaches() override { return Cards(0, 3, true); }
    std::vector<CardEntityView> CoachesOnCooldown() override { return Cards(3, 40, false); }
    std::vector<CardEntityView> SelectedFreeCoaches() override { return {}; }
    std::vector<LootboxEntityView> LootboxesInStock() override {
        std::vector<LootboxEntityView> lootboxes;
        for (int32_t i = 0; i < 8; ++i) lootboxes.push_back({i, 5, i == 0, 1'700'000'000'000 + i});
        return lootboxes;
    }

private:
    static std::vector<CardEntityView> Cards(int32_t first, int32_t count, bool selected) {
        std::vector<CardEntityView> cards;
        for (int32_t i = first; i < first + count; ++i) cards.push_back({i, selected, 1'700'000'000 + i, 1200});
        return cards;
    }
};

struct LateGame {
    std::shared_ptr<PlayerProfileSerialization> Serialization = std::make_shared<PlayerProfileSerialization>(
        std::make_shared<PlayerProfileWriter>(std::make_shared<LateGameGroups>()), std::make_shared<BenchClock>(),
        std::make_shared<NoBonuses>());
    PlayerProfile Profile;

    LateGame() {
        int32_t uid = 1;
        for (int32_t slot = 0; slot < 40; ++slot) {
            auto model = std::make_shared<ItemVo>();
            model->Id = 1 + slot % 30;
            auto unit = std::make_shared<Unit>(Uid(uid++), model, slot % 7 == 0);
            Profile.Units.push_back(unit);
            Profile.Hangars.push_back(std::make_shared<Hangar>(unit, nullptr));
            if (slot < 12) Profile.WorkingUnits.Add(std::make_shared<WorkingUnit>(unit, 0.37f * static_cast<float>(slot % 3)));
        }
        for (int32_t i = 0; i < 10; ++i) Profile.BoxesQueue.Add(std::make_shared<Box>(Uid(uid++), 3, BoxType::Gold));
        for (int32_t i = 0; i < 30; ++i) Profile.BoughtItems.Add(std::make_shared<BoughtItemVo>(i + 1, 100 + i));
        Profile.Currencies = {Currency(ECurrencyType::Soft, mpz_class("9" + std::string(80, '7'))),
                              Currency(ECurrencyType::Hard, 123456), Currency(ECurrencyType::Ads, 0),
                              Currency(ECurrencyType::Science, 98765)};
        Profile.TotalEarningSoftCurrency = mpz_class("1" + std::string(90, '3'));
        Profile.Experience = 9'000'000'000LL;
        Profile.Level = 80;
        Profile.MaxUnitLevel = 30;
    }
};

void PlainParseAndDump(const std::string& text) {
    std::string again = nlohmann::json::parse(text).dump();
    benchmark::DoNotOptimize(again);
}

void BM_SerializeLateGameProfile(benchmark::State& state) {
    LateGame game;
    const std::string text = json::ToText(game.Serialization->SerializeProfile(game.Profile));
    bench::RunPaired(
        state,
        [&] {
            std::string written = json::ToText(game.Serialization->SerializeProfile(game.Profile));
            benchmark::DoNotOptimize(written);
        },
        [&] { PlainParseAndDump(text); }, 0.0, 4);
    state.counters["document_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SerializeLateGameProfile)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ParseLateGameDocument(benchmark::State& state) {
    LateGame game;
    const std::string text = json::ToText(game.Serialization->SerializeProfile(game.Profile));
    bench::RunPaired(
        state,
        [&] {
            PlayerMigratable document;
            game.Serialization->DeseializeProfile(document, text);
            benchmark::DoNotOptimize(document);
        },
        [&] { PlainParseAndDump(text); }, 0.0, 4);
    state.counters["document_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseLateGameDocument)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
